#include "programconfig.h"

#include "sandbox.h"

QString WriteProgramConfig(const TSandbox &Sandbox, const QByteArray &LayerEditor)
{
    return Sandbox.WriteFile(QStringLiteral("config.xml"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kivo>\n <config>\n  <mapfolder>maps</mapfolder>\n"
        "  <showmylogo>1</showmylogo>\n  <timewarning>30</timewarning>\n  <presszoom>4</presszoom>\n"
        " </config>\n "
            + LayerEditor + "\n</kivo>\n");
}
