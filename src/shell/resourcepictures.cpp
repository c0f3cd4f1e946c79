#include "resourcepictures.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

// Q_INIT_RESOURCE must be used outside any namespace, and the resources of a
// static library are only linked in when something calls it.
static void InitResourcesOnce()
{
    Q_INIT_RESOURCE(kivo);
}

void InitKivoResources()
{
    static const bool Done = (InitResourcesOnce(), true);
    Q_UNUSED(Done);
}

QStringList ResourcePictureNames()
{
    return { QStringLiteral("IMG_BG"), QStringLiteral("GETSTART"), QStringLiteral("MAPPNG"), QStringLiteral("LINKPNG"),
        QStringLiteral("UNLINKPNG"), QStringLiteral("COMPN"), QStringLiteral("COMPE"), QStringLiteral("COMPS"),
        QStringLiteral("COMPW") };
}

QImage ResourcePicture(const QString &Name)
{
    InitKivoResources();
    if (!ResourcePictureNames().contains(Name))
        return {};
    QImageReader Reader(QStringLiteral(":/kivo/pictures/%1.svg").arg(Name));
    return Reader.read().convertToFormat(QImage::Format_ARGB32);
}

void SetResPNGtoImage(QLabel *Image, const QString &PNGName)
{
    Image->setPixmap(QPixmap::fromImage(ResourcePicture(PNGName)));
}
