// A map's "mapnotes.txt", in UTF-8 or Windows-1252, read as the map's notes
// are. A line added and saved must read back as it was saved, in an
// encoding that holds it, and Windows-1252 must decode and encode every
// byte without loss.

#include "common/fuzzsupport.h"

#include "model/mapnotes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    static const QString File = ScratchPath(QStringLiteral("map/mapnotes.txt"));
    const QByteArray Bytes = FuzzBytes(Data, Size);
    QByteArray Encoded;
    FuzzCheck(EncodeWindows1252(DecodeWindows1252(Bytes), Encoded) && Encoded == Bytes,
        "Windows-1252 bytes do not survive decoding and encoding");
    PutFile(File, Bytes);
    TMapNotes Notes(File);
    FuzzCheck(Notes.State() == TMapNotes::TState::Read, "the notes file was not read");
    FuzzCheckSame(Notes.Text(), DecodeUtf8OrWindows1252(Bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        "the notes do not read as their bytes decode");
    if (Notes.Text().contains(QLatin1Char('\r')))
        return 0;
    const QString Changed = Notes.Text() + QStringLiteral("\nadded \u00e9\n");
    FuzzCheck(Notes.Save(Changed).Ok(), "the changed notes could not be saved");
    const TMapNotes Again(File);
    FuzzCheckSame(Again.Text(), Changed, "the saved notes read back changed");
    return 0;
}
