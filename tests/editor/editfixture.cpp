/*
 * Builds test bitmaps and replays whole tool actions on an edit session, from the press through
 * MarkPending to EndToolAction.
 */
#include "editfixture.h"

TBitmap32 Filled(QSize Size, QRgb Color)
{
    TBitmap32 Bitmap(Size.width(), Size.height());
    Bitmap.Clear(Color);
    return Bitmap;
}

void Stroke(TEditSession &Session, const QRect &Area, QRgb Color)
{
    Session.PressTool();
    // QRect::right() and bottom() name the last pixel inside, hence the one added for FillRect's
    // end coordinates.
    Session.Working().Bitmap().FillRect(Area.left(), Area.top(), Area.right() + 1, Area.bottom() + 1, Color);
    Session.MarkPending();
    Session.EndToolAction();
}

void Erase(TEditSession &Session, const QRect &Area)
{
    Session.PressRubber();
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        Session.Working().Bitmap().ClearPixels(Area.left(), Y, Area.width());
    Session.MarkPending();
    Session.EndToolAction();
}
