/*
 * Composes the item texts afresh from the model on each call, so a shown text must be set again
 * once its object changes.
 */
#include "itemtexts.h"

#include "model/layergroup.h"

QString MainlayerItemText(const TGSMainlayer &Mainlayer)
{
    if (Mainlayer.LayerPictureCount() > 0)
        return Mainlayer.Caption() + QChar(0x274F);
    return Mainlayer.Caption();
}

QString PictureGroupItemText(const TPictureGroup &PictureGroup)
{
    QString Text = PictureGroup.Caption() + QStringLiteral(" (") + PictureGroup.GetXYInfo() + QStringLiteral(") ");
    if (PictureGroup.PicCount() > 0)
        Text += QString::number(PictureGroup.PicCount());
    return Text;
}

QString QuickSpotItemText(const TQuickSpotPicture &QuickSpot)
{
    QString Text = QuickSpot.Caption().trimmed();
    if (!Text.isEmpty())
        Text += QLatin1Char(' ');
    // One coordinate at or below zero is enough: caption "Box" at x 0, y 50 without a picture
    // gives "Box [NOXY!!] ▪".
    if (QuickSpot.PosX() <= 0 || QuickSpot.PosY() <= 0)
        Text += QStringLiteral("[NOXY!!]");
    else
        Text += QLatin1Char('(') + QuickSpot.GetXYInfo() + QLatin1Char(')');
    Text += QLatin1Char(' ');
    Text += QuickSpot.NoPicture() ? QChar(0x25AA) : QChar(0x22A0);
    return Text;
}
