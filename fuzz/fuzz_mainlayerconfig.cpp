// A main layer's "config.xml": loaded as a map's main layer is, then written
// again as the main-layer dialog writes it, with the caption and the
// conditions it read. Read back, the main layer must hold what was written
// and keep its picture.

#include "common/fuzzsupport.h"

#include "model/gsmainlayer.h"
#include "model/mainlayerconfig.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// The dialog refuses a blank caption, and Qt's DOM reads text of blanks
// alone as no text: such texts are not written.
bool Blank(const QString &Text)
{
    return Text.trimmed().isEmpty();
}

QStringList StoredConditions(const TGSMainlayer &Mainlayer)
{
    QStringList Conditions;
    for (int I = 0; I < Mainlayer.ConditionCount(); ++I)
        if (!Blank(Mainlayer.GetCondition(I)->StoredText()))
            Conditions.append(Mainlayer.GetCondition(I)->StoredText());
    return Conditions;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    static const QString File = ScratchPath(QStringLiteral("layers/group/mainlayer/config.xml"));
    static const QString Folder = QFileInfo(File).path();
    PutFile(File, FuzzBytes(Data, Size));
    const TRect MapSize { 0, 0, 64, 48 };
    const TGSMainlayer Read(Folder, MapSize);
    const QStringList Conditions = StoredConditions(Read);
    if (Blank(Read.Caption()) || !WriteMainlayerConfig(Folder, Read.Caption(), Conditions).Ok())
        return 0;
    const TGSMainlayer Written(Folder, MapSize);
    FuzzCheckSame(Written.Caption(), Read.Caption(), "the written caption reads back changed");
    FuzzCheckSame(StoredConditions(Written).join(QLatin1Char('|')), Conditions.join(QLatin1Char('|')),
        "the written conditions read back changed");
    FuzzCheckSame(Written.MainlayerPictureRelPathFileName(), Read.MainlayerPictureRelPathFileName(),
        "writing the main layer lost its picture");
    return 0;
}
