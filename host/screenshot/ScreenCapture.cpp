/*
 * Makes a window's drawing reach the screen and copies screen pixels into a Picture. LetItPaint
 * forces a repaint and then runs the message loop briefly. Capture blits the rectangle into a
 * top-down 32-bit DIB section and converts its pixels to RGB.
 */
#include "ScreenCapture.h"

namespace Screen {

void LetItPaint(HWND wnd) {
    RedrawWindow(wnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    GdiFlush();
    // The X11 driver hands drawn surfaces to the display from its own
    // messages and timers: a short spell of the message loop lets it.
    DWORD until = GetTickCount() + 300;
    // Comparing a signed difference of tick counts keeps the loop correct when GetTickCount wraps
    // around.
    while (static_cast<LONG>(until - GetTickCount()) > 0) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(20);
    }
}

bool Capture(const RECT& rect, Picture& picture) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return false;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool copied = false;
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        copied = BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top,
                        SRCCOPY | CAPTUREBLT) != FALSE;
        // Flushing makes sure the blit has reached bits before the pixels are read.
        GdiFlush();
        SelectObject(memory, old);
    }
    if (copied) {
        picture.width = width;
        picture.height = height;
        picture.rgb.resize(size_t(width) * size_t(height) * 3);
        const unsigned char* bgrx = static_cast<const unsigned char*>(bits);
        for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i) {
            // The DIB holds blue, green, red and an unused byte per pixel; the copy reorders them
            // to red, green, blue and drops the fourth byte.
            picture.rgb[i * 3] = bgrx[i * 4 + 2];
            picture.rgb[i * 3 + 1] = bgrx[i * 4 + 1];
            picture.rgb[i * 3 + 2] = bgrx[i * 4];
        }
    }
    // Cleanup runs on both paths, and picture stays unchanged when the copy fails.
    if (bitmap) DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return copied;
}

}  // namespace Screen
