// A layer group's "config.xml": the group's caption, read as a map's group
// is loaded, with a main layer of its own beside it; the group is then
// reloaded and offers its main layers as its frame does.

#include "common/fuzzsupport.h"

#include "model/layergroup.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    static const QString File = ScratchPath(QStringLiteral("layers/group/config.xml"));
    static const QString Folder = [] {
        PutFile(ScratchPath(QStringLiteral("layers/group/only/config.xml")),
            "<gslayer><caption>Only</caption><conditions><c>x@y</c></conditions></gslayer>");
        return QFileInfo(File).path();
    }();
    PutFile(File, FuzzBytes(Data, Size));
    TLayerGroupBase Group(Folder, TRect { 0, 0, 64, 48 }, false);
    const QString Caption = Group.Caption;
    Group.Reload();
    FuzzCheck(Group.MainlayersCount() == 1, "the group's main layer was not loaded");
    FuzzCheck(OfferedMainlayers(Group).size() == 1, "the group does not offer its main layer");
    FuzzCheck(Group.Caption == Caption, "reloading changed the group's caption");
    return 0;
}
