// Loading a map of 600 main layers (30000 photos in 3000 picture groups),
// compared with the least that loading has to do: list the same folders and
// parse the same "config.xml" files once, with plain Qt calls.

#include "ratio_reporter.h"
#include "synthetic_map.h"

#include "model/dialogseam.h"
#include "model/layergroupmgmt.h"
#include "model/map.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>

#include <algorithm>

namespace {

// Answers every dialog by cancelling it, shows nothing and remembers that
// something was to be shown: loading the synthetic map must not complain.
class TSilentDialogs final : public TDialogSeam
{
public:
    void ShowMessage(const QString &) override { Asked = true; }
    TMsgDlgBtn MessageDlg(const QString &, TMsgDlgType, TMsgDlgButtons) override { return Answer(TMsgDlgBtn::mbNone); }
    void ShowError(const QString &) override { Asked = true; }
    bool InputQuery(const QString &, const QString &, QString &) override { return Answer(false); }
    QString OpenFileName(const QString &, const QString &, const QString &) override { return Answer(QString()); }
    QString SaveFileName(const QString &, const QString &, const QString &, const QString &) override
    {
        return Answer(QString());
    }
    bool PickFolder(const QString &, const QString &, QString &, bool, bool, bool) override { return Answer(false); }
    bool ShowTextList(const QString &, QStringList &, const QString &, bool, bool, int) override
    {
        return Answer(false);
    }

    bool Asked = false;

private:
    template <typename T> T Answer(T Value)
    {
        Asked = true;
        return Value;
    }
};

const TMap &SyntheticMapRecord()
{
    static const TMap Map(SyntheticMap::Folder());
    return Map;
}

QDomDocument ParsedXml(const QString &Path)
{
    QFile File(Path);
    QDomDocument Document;
    if (File.open(QIODevice::ReadOnly))
        Document.setContent(File.readAll());
    return Document;
}

// The names of Folder's entries of the given kinds, in the file system's order.
QStringList Entries(const QString &Folder, QDir::Filters Kinds)
{
    return QDir(Folder).entryList(Kinds | QDir::NoDotAndDotDot, QDir::Unsorted);
}

qsizetype JpegCount(const QStringList &Names)
{
    return std::count_if(Names.begin(), Names.end(),
        [](const QString &Name) { return Name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive); });
}

// The number of entries listed for the main layer at Path.
qsizetype ListAndReadMainlayer(const QString &Path)
{
    benchmark::DoNotOptimize(ParsedXml(Path + QStringLiteral("/config.xml")).documentElement());
    const QString Pictures = Path + QStringLiteral("/pictures");
    const QStringList PictureGroups = Entries(Pictures, QDir::Dirs);
    qsizetype Count = PictureGroups.size();
    for (const QString &Group : PictureGroups)
        Count += JpegCount(Entries(Pictures + QLatin1Char('/') + Group, QDir::Files));
    Count += Entries(Path + QStringLiteral("/quickspot"), QDir::Files).size();
    Count += Entries(Path + QStringLiteral("/embgraph"), QDir::Files).size();
    return Count;
}

// The groups named in the layer-group list, each group's caption file and
// every main layer below it; the number of entries listed.
qsizetype ListAndReadMap(const QString &LayersPath)
{
    const QDomElement List = ParsedXml(LayersPath + QStringLiteral("/config.xml"))
                                 .documentElement()
                                 .firstChildElement(QStringLiteral("linked_layergroups"));
    qsizetype Count = 0;
    for (QDomElement Entry = List.firstChildElement(); !Entry.isNull(); Entry = Entry.nextSiblingElement()) {
        const QString GroupPath = LayersPath + QLatin1Char('/') + Entry.text();
        benchmark::DoNotOptimize(ParsedXml(GroupPath + QStringLiteral("/config.xml")).documentElement());
        for (const QString &Mainlayer : Entries(GroupPath, QDir::Dirs))
            Count += 1 + ListAndReadMainlayer(GroupPath + QLatin1Char('/') + Mainlayer);
    }
    return Count;
}

QString LayersPath()
{
    return SyntheticMapRecord().MapFolderPath() + QStringLiteral("/layers");
}

void BM_LoadMap(benchmark::State &State)
{
    const TMap &Map = SyntheticMapRecord();
    TSilentDialogs Silent;
    const QString Layers = LayersPath();
    TDialogSeam *Previous = SetDialogs(&Silent);
    for (auto _ : State) {
        const TLayerGroupMgmt Mgmt(Layers, Map.BGRect(), Map.BackgroundImageFileNamePath());
        benchmark::DoNotOptimize(Mgmt.LayerGroupCount());
    }
    SetDialogs(Previous);
    if (Silent.Asked)
        State.SkipWithError("loading the synthetic map reported problems");
}
BENCHMARK(BM_LoadMap)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

void BM_ListAndReadReference(benchmark::State &State)
{
    const QString Layers = LayersPath();
    for (auto _ : State)
        benchmark::DoNotOptimize(ListAndReadMap(Layers));
}
BENCHMARK(BM_ListAndReadReference)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksWithRatio(argc, argv, "BM_LoadMap", "BM_ListAndReadReference");
}
