#pragma once

#include "model/layergroup.h"
#include "model/layergroupmgmt.h"

#include <QString>

#include <vector>

// The clicks of a layer-group frame, done on the model without a frame: each
// changes the group as the frame does and then propagates the change as the
// panel does. A group in free mode runs no cascade; the actual condition is
// rebuilt after every click all the same, so that it always follows the
// selections.

// The offered main layer whose folder is named Dir; nullptr when none is.
TGSMainlayer *OfferedMainlayer(TLayerGroupBase &Group, const QString &Dir);

// A click on Mainlayer in the group's radio list.
void ClickMainlayer(TLayerGroupMgmt &Mgmt, TLayerGroup &Group, TGSMainlayer &Mainlayer);

// Checks the first item of the group's radio list, as the map view does for
// the global group after loading; nothing when the list is empty.
void ClickFirstMainlayer(TLayerGroupMgmt &Mgmt, TLayerGroup &Group);

// A click on the free-mode button that turns free mode on: the checked main
// layer, if any, is selected again.
void ClickFreeModeOn(TLayerGroupMgmt &Mgmt, TLayerGroup &Group);
