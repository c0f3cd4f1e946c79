/*
 * Loads a main layer's visibility conditions from the configuration object its base class has just
 * read, and matches selections against them.
 */
#include "gsmainlayer.h"

#include "fileutils.h"
#include "kivoerror.h"
#include "layerconfig.h"
#include "xmlutils.h"

#include <QDomElement>

// The temporary TLayerConfig lives until the delegated constructor returns, so the base class and
// LoadConditions work on the same object.
TGSMainlayer::TGSMainlayer(const QString &MainLayerPath, const TRect &DefaultLayerSize)
    : TGSMainlayer(MainLayerPath, DefaultLayerSize,
        TLayerConfig(FindEntryIgnoringCase(MainLayerPath, QStringLiteral("config.xml"))))
{ }

TGSMainlayer::TGSMainlayer(const QString &MainLayerPath, const TRect &DefaultLayerSize, TLayerConfig &&Config)
    : TGSLayer(MainLayerPath, DefaultLayerSize, Config)
    , FDirName(LastPathComponent(MainLayerPath))
{
    LoadConditions(Config);
    FLinked = !FConditions.empty();
}

void TGSMainlayer::LoadConditions(TLayerConfig &Config)
{
    try {
        const QDomElement Conditions = Config.Root().firstChildElement(QStringLiteral("conditions"));
        // Without a "conditions" element, Conditions is null and so is its first child: the loop
        // never runs and FLinked becomes false.
        for (QDomNode Node = Conditions.firstChild(); !Node.isNull(); Node = Node.nextSibling()) {
            const QString Text = NodeText(Node);
            if (Text.isEmpty())
                continue;
            FConditions.push_back(std::make_unique<TMainLayerCondition>());
            FConditions.back()->SetConditionStringFull(Text);
        }
    } catch (const EKivoError &Error) {
        // The error ends here, so the layer still loads and keeps the conditions read before it.
        ShowExceptionMessage(Error.Message());
    }
}

bool TGSMainlayer::IsFitToSelectionLayers(const TMainLayerCondition &ActualLayerCondition) const
{
    for (const auto &Condition : FConditions)
        if (Condition->IsFitTo(ActualLayerCondition))
            return true;
    return false;
}
