// The English module's templates as a Windows machine shows them: in the face
// "MS Sans Serif" (Wine's own, not a fallback), every caption fits its control
// and every control lies inside its dialog and inside the group box it sits in.
#include <string>

#include "MadeTemplate.h"
#include "ModuleTest.h"
#include "resource.h"

namespace {

using MadeTemplates::Control;
using MadeTemplates::MadeTemplate;

bool Intersect(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// How a control shows in a failure message: its id and caption (English, so
// plain ASCII).
std::string Name(int templateId, const Control& c) {
    return "template " + std::to_string(templateId) + ", control " + std::to_string(c.id) + " \"" +
           std::string(c.text.begin(), c.text.end()) + "\"";
}

class EnglishLayout : public ModuleTest {};

TEST_F(EnglishLayout, CaptionsFitAndControlsLieInsideTheirDialogAndGroupBox) {
    for (int id :
         {IDD_NOT_LOADED, IDD_MTL_CONVERTER, IDD_CONFIRM, IDD_LINE_CONVERTER, IDD_SELECT_MTL}) {
        MadeTemplate made = MadeTemplates::Make(module, id, ip->GetMAXHWnd());
        ASSERT_FALSE(made.controls.empty()) << id;
        // The sizes below hold for the face a Windows machine shows; another
        // face (a fallback of a prefix without Wine's fonts) measures otherwise.
        ASSERT_TRUE(made.shownFace == L"MS Sans Serif")
            << "template " << id << " is measured with \""
            << std::string(made.shownFace.begin(), made.shownFace.end())
            << "\" instead of MS Sans Serif";
        for (const Control& c : made.controls) {
            EXPECT_TRUE(c.captionFits) << Name(id, c) << " cuts its caption";
            EXPECT_TRUE(Inside(c.rect, made.client)) << Name(id, c) << " leaves its dialog";
            if (MadeTemplates::IsGroupBox(c)) continue;
            for (const Control& g : made.controls) {
                if (!MadeTemplates::IsGroupBox(g) || !Intersect(c.rect, g.rect)) continue;
                EXPECT_TRUE(Inside(c.rect, g.rect))
                    << Name(id, c) << " crosses the edge of group box " << Name(id, g);
            }
        }
    }
}

}  // namespace
