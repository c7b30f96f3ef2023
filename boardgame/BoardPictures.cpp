/*
 * Loads each board picture from ":/assets/<name>.png" into a map by name, and answers lookups from
 * that map.
 */
#include "BoardPictures.h"

namespace vandrel::board {

BoardPictures::BoardPictures()
{
    // A file that fails to load still gets an entry, holding a null QImage.
    for (const char* name : {"board_frame_top_bottom", "board_frame_left", "board_frame_right", "board_hr_top",
                             "board_hr_right", "board_hr_bottom", "board_hr_left", "owner_0", "owner_1", "owner_2",
                             "owner_3", "owner_4", "mortgage_0", "mortgage_1", "buildings_h", "buildings_v",
                             "skin_ul", "skin_um", "skin_min", "skin_clos", "token_1", "token_2", "token_3",
                             "token_4", "dice_1", "dice_2", "dice_3", "dice_4", "dice_5", "dice_6"})
        images_[QString::fromLatin1(name)] = QImage(QStringLiteral(":/assets/%1.png").arg(QLatin1String(name)));
}

const QImage& BoardPictures::image(const QString& name) const
{
    // Static, so the reference handed back for an unknown name stays valid after the call.
    static const QImage none;
    const auto found = images_.find(name);
    return found == images_.end() ? none : found->second;
}

} // namespace vandrel::board
