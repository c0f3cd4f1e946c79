/*
 * Prepares the process for fuzz targets and gives them file and checking helpers.
 * LLVMFuzzerInitialize runs once before the first input and installs the application object and
 * the silent dialogs, so code under test finds both in place. The file helpers build on the
 * scratch folder, and every failure ends in FuzzCheck, which aborts.
 */
#include "fuzzsupport.h"

#include "model/dialogseam.h"
#include "model/writeservice.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

class TSilentDialogs : public TDialogSeam
{
public:
    void ShowMessage(const QString &) override { }
    TMsgDlgBtn MessageDlg(const QString &, TMsgDlgType, TMsgDlgButtons Buttons) override
    {
        // Cancel is preferred to No; a question that offers neither, such as one with only an OK
        // button, gets mbNone.
        return Buttons.testFlag(TMsgDlgBtn::mbCancel) ? TMsgDlgBtn::mbCancel
            : Buttons.testFlag(TMsgDlgBtn::mbNo)      ? TMsgDlgBtn::mbNo
                                                      : TMsgDlgBtn::mbNone;
    }
    void ShowError(const QString &) override { }
    bool InputQuery(const QString &, const QString &, QString &) override { return false; }
    QString OpenFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }
    bool PickFolder(const QString &, const QString &, QString &, bool, bool, bool) override { return false; }
    bool ShowTextList(const QString &, QStringList &, const QString &, bool, bool, int) override { return false; }
};

} // namespace

// Qt is given the program name alone: it would take options it knows out of
// the arguments that libFuzzer still reads.
extern "C" int LLVMFuzzerInitialize(int *, char ***Argv)
{
    // The platform is read when the application object is constructed, so it has to be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so both must live as long as it does;
    // locals would be gone after the return.
    static int QtArgc = 1;
    static char *QtArgv[] = { (*Argv)[0], nullptr };
    static QGuiApplication Application(QtArgc, QtArgv);
    static TSilentDialogs Silent;
    SetDialogs(&Silent);
    return 0;
}

QByteArray FuzzBytes(const uint8_t *Data, size_t Size)
{
    return QByteArray(reinterpret_cast<const char *>(Data), qsizetype(Size));
}

const QString &ScratchFolder()
{
    // The X's are replaced by random characters, which gives parallel processes separate folders.
    // The folder is removed when this static object is destroyed at exit.
    static QTemporaryDir Folder(QDir::temp().filePath(QStringLiteral("kivo-fuzz-XXXXXX")));
    static const QString Path = Folder.path();
    FuzzCheck(Folder.isValid(), "the scratch folder could not be made");
    return Path;
}

QString ScratchPath(const QString &Name)
{
    const QString Path = QDir(ScratchFolder()).filePath(Name);
    // Only the parent is created, not the file: for "a/b.txt" this makes folder a. mkpath also
    // succeeds when the folder already exists.
    FuzzCheck(QDir().mkpath(QFileInfo(Path).path()), "a scratch sub-folder could not be made");
    return Path;
}

void PutFile(const QString &Path, const QByteArray &Bytes)
{
    const TWriteResult Result = WriteFileAtomically(Path, Bytes);
    FuzzCheck(Result.Ok(), "the input could not be written to the scratch folder");
}

void FuzzCheck(bool Condition, const char *What)
{
    if (Condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", What);
    std::abort();
}

void FuzzCheckSame(const QString &First, const QString &Second, const char *What)
{
    if (First == Second)
        return;
    // Both texts are printed first, because the check below doesn't return.
    std::fprintf(stderr, "first:  %s\nsecond: %s\n", qPrintable(First), qPrintable(Second));
    FuzzCheck(false, What);
}
