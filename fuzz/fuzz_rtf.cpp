// Note files: RTF as word processors write it, or plain text, read into a
// text document as the notes editor reads them. What was read is written
// as RTF again; reading and writing that once more must give the same
// bytes, so that a note opened and saved repeatedly stays as it is.

#include "common/fuzzsupport.h"

#include "model/rtfreader.h"
#include "model/rtfwriter.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    QTextDocument Document;
    ReadRtf(FuzzBytes(Data, Size), Document);
    const QByteArray Written = WriteRtf(Document);
    QTextDocument Again;
    const TRtfReading Reading = ReadRtf(Written, Again);
    FuzzCheck(Reading.WasRtf, "the written note is not read as RTF");
    FuzzCheck(!Reading.DroppedContent, "the written note holds content that reading drops");
    FuzzCheckSame(
        QString::fromLatin1(WriteRtf(Again)), QString::fromLatin1(Written), "a note read and written again changed");
    return 0;
}
