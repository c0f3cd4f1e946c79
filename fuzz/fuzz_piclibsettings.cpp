// The symbol library's "piclibsettings.xml": the symbols last used and the
// remembered symbol sizes, read as the library reads them, then written
// back as it writes them. Read again, the file must give the same lists.

#include "common/fuzzsupport.h"

#include "model/xmlutils.h"
#include "symbols/piclibsettings.h"

namespace {

QString Sizes(const std::vector<TPngItemSetting> &Sizes)
{
    QString Text;
    for (const TPngItemSetting &Size : Sizes)
        Text += Size.itemid + QLatin1Char('=') + QString::number(Size.zoom) + QLatin1Char('|');
    return Text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    static const QString File = ScratchPath(QStringLiteral("program/piclibsettings.xml"));
    static const QString Symbol = [] {
        const QString Path = ScratchPath(QStringLiteral("program/png_objects/tree.png"));
        PutFile(Path, "not decoded here");
        return Path;
    }();
    PutFile(File, FuzzBytes(Data, Size));
    const std::optional<QDomDocument> Read = ReadPicLibSettings(File);
    if (!Read)
        return 0;
    std::vector<TPngItemSetting> Remembered = PngSizes(*Read);
    std::erase_if(Remembered, [](const TPngItemSetting &Setting) { return !IsXmlText(Setting.itemid); });
    QStringList Used = LastUsedPics(*Read).value_or(QStringList());
    Used.append(Symbol);
    const TWriteResult Result = UpdatePicLibSettings(File, [&](QDomDocument &Document) {
        PutLastUsedPics(Document, Used);
        PutPngSizes(Document, Remembered);
    });
    if (!Result.Ok())
        return 0;
    const std::optional<QDomDocument> Again = ReadPicLibSettings(File);
    FuzzCheck(Again.has_value(), "the written settings cannot be read");
    FuzzCheckSame(LastUsedPics(*Again).value_or(QStringList()).join(QLatin1Char('|')), Used.join(QLatin1Char('|')),
        "the symbols last used read back changed");
    FuzzCheckSame(Sizes(PngSizes(*Again)), Sizes(Remembered), "the symbol sizes read back changed");
    return 0;
}
