#pragma once

#include <QIcon>

namespace vandrel {

// The pack's icon with every size drawn for it, so each window and the
// desktop pick a crisp picture instead of scaling one.
QIcon applicationIcon();

} // namespace vandrel
