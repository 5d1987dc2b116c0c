// Resource symbols of the host program's windows (HostUi.rc). Tests read the
// controls by these IDs too.
#pragma once

// Gives the numbers that tie the code to HostUi.rc. Each group has its own range: menu and
// accelerator resources, panel templates, control IDs, menu commands and string-table entries.
#define IDR_HOST_MENU 100
#define IDR_HOST_ACCEL 101

#define IDD_UTILITIES 200
#define IDD_MTL_EDITOR 201
#define IDD_SCENE_MTLS 202

#define IDC_UTILITY_LIST 1000
#define IDC_OPEN_UTILITY 1001
#define IDC_CLOSE_UTILITY 1002
#define IDC_ACTIVE_SLOT 1010
#define IDC_GET_MATERIAL 1011
#define IDC_SCENE_MTL_LIST 1020

// Menu and accelerator commands arrive in WM_COMMAND with lParam 0, which is how
// MainWindow::Command is reached.
#define IDM_FILE_OPEN 40001
#define IDM_FILE_SAVE 40002
#define IDM_FILE_SAVE_AS 40003
#define IDM_FILE_EXIT 40004
#define IDM_EDIT_UNDO 40010
#define IDM_EDIT_REDO 40011

// The string-table entries UiText reads; several, such as IDS_UNDO_NAMED and IDS_SAVE_CHANGES,
// take arguments.
#define IDS_APP_TITLE 1
#define IDS_UNTITLED 2
#define IDS_UNDO_NAMED 3
#define IDS_UNDO 4
#define IDS_REDO_NAMED 5
#define IDS_REDO 6
#define IDS_OPEN_FAILED 7
#define IDS_SAVE_FAILED 8
#define IDS_SAVE_CHANGES 9
#define IDS_FILE_FILTER 10
#define IDS_ACTIVE_SLOT 11
#define IDS_EMPTY_SLOT 12
#define IDS_COLUMN_MATERIAL 13
#define IDS_COLUMN_CLASS 14
#define IDS_COLUMN_USED_IN 15
#define IDS_UNDO_PUT_MTL 16
#define IDS_UTILITY_FAILED 17
