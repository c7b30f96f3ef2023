#pragma once

namespace vandrel {

// Makes the fonts the pack is drawn with available under the names its
// windows ask for ("Tahoma", "Comic Sans MS", "Arial").
void registerBundledFonts();

} // namespace vandrel
