/*
 * Builds every control of the board window as Qt widgets and hands back pointers to them in one
 * BoardWidgets value. BoardLayout::build makes a Builder over the window and calls its build steps
 * in a fixed order, and each step fills its own members of the shared widgets struct. The order
 * matters: buildCentre makes Podloga, which later steps use as parent, and buildSetupDialog makes
 * the name boxes before buildSeatChoices chains the tab order to them. Every widget gets a Qt
 * parent (the window, Podloga or a panel), so the parents own them and the returned struct only
 * points at them.
 */
#include "BoardLayout.h"

#include "BoardPictures.h"
#include "BoardTexts.h"
#include "Dio.h"
#include "FlagPlaces.h"
#include "Igrac.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "SeatButton.h"
#include "Twips.h"
#include "WidgetText.h"
#include "ctrl_SkinableButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vandrel::board {

namespace {

// Fill of the help frame.
const QColor kHelpYellow(255, 255, 192);
// Indexed by player number 1..4, as buildPlayers reads it; entry 0 is an invalid QColor that no
// player uses.
const std::array<QColor, 5> kPanelColours = {QColor(), QColor(192, 255, 255), QColor(255, 255, 192),
                                              QColor(192, 255, 192), QColor(224, 224, 224)};

// The style sheet selects by object name (QFrame#name), so the rounded border and fill stay on
// this frame and do not pass down to QFrames placed inside it, such as the option frame of the
// setup dialog. This is why the name is set before the sheet and must work as a selector.
QFrame* roundedFrame(QWidget* parent, const QString& name, QRect place, QColor fill)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid #808080; border-radius: 8px; }")
                             .arg(name, fill.name()));
    return frame;
}

// Plain text format means text set later is shown as written and never read as rich text.
QLabel* label(QWidget* parent, const QString& name, QRect place, const QFont& font = tahoma(8.25))
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// With an empty caption, setCaption is not called and the button keeps whatever caption it has.
ctrl_SkinableButton* skinButton(QWidget* parent, const QString& name, QRect place, const QString& caption = {})
{
    auto* button = new ctrl_SkinableButton(parent);
    button->setObjectName(name);
    // The board is played with the keyboard too: Tab reaches its buttons, Space or Return presses them.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(place);
    if (!caption.isEmpty())
        button->setCaption(caption);
    return button;
}

// The grey picture areas of the business menu and the information cards.
QFrame* greyPanel(QWidget* parent, const QString& name, QRect place)
{
    // Panels start hidden; only their frame, grey fill and disabled colours are set up here.
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    // Options that are not offered must still be read on the grey.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    panel->setPalette(grey);
    panel->hide();
    return panel;
}

// A bordered cell; name cells are white and bold.
QLabel* cell(QWidget* parent, const QString& name, QRect place, bool nameCell = false)
{
    // The bold flag of the font follows nameCell, so name cells are the only bold ones.
    QLabel* l = label(parent, name, place, tahoma(8.25, nameCell));
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // autoFillBackground is what makes the white Window colour get painted at all; without it the
    // palette change would not show.
    if (nameCell) {
        l->setAutoFillBackground(true);
        QPalette white = l->palette();
        white.setColor(QPalette::Window, Qt::white);
        l->setPalette(white);
    }
    return l;
}

QGroupBox* frame(QWidget* parent, const QString& name, QRect place)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(tahoma(8.25));
    return box;
}

// Where a frame's cells go. A label straight inside a group box that shows no
// text is read by its frame's title; on this layer an empty cell reads empty.
QWidget* cellLayer(QGroupBox* box)
{
    // The layer is exactly the size of the box, so cell places inside it use the same origin as
    // they would inside the box itself.
    auto* layer = new QWidget(box);
    layer->setGeometry(0, 0, box->width(), box->height());
    return layer;
}

// Builds one window's controls into widgets, part by part.
class Builder {
public:
    // The references are kept only while build runs; language is used only for the tokens'
    // accessible names.
    Builder(QWidget& window, const BoardPictures& pictures, int language)
        : window(window), pictures(pictures), language(language)
    {
    }

    void buildBoard()
    {
        // The board image starts as a plain grey square the size of the window. It ignores the
        // mouse so clicks reach the flags and tokens above it, and lower() keeps it under every
        // sibling.
        constexpr int side = BoardLayout::kWindowPixels;
        widgets.picBoard = new PictureBox(&window);
        widgets.picBoard->setObjectName(QStringLiteral("picBoard"));
        widgets.picBoard->setAttribute(Qt::WA_TransparentForMouseEvents);
        widgets.picBoard->setGeometry(0, 0, side, side);
        QImage board(side, side, QImage::Format_RGB32);
        board.fill(BoardLayout::windowGrey());
        widgets.picBoard->setImage(board);
        widgets.picBoard->lower();
    }

    void buildCentre()
    {
        // The white centre area that holds the centre controls, the dialogs, the help, the menu
        // and the cards.
        widgets.Podloga = new QWidget(&window);
        widgets.Podloga->setObjectName(QStringLiteral("Podloga"));
        widgets.Podloga->setGeometry(twipRect(1021, 1006, 8205, 8205));
        widgets.Podloga->setAutoFillBackground(true);
        QPalette white = widgets.Podloga->palette();
        white.setColor(QPalette::Window, Qt::white);
        widgets.Podloga->setPalette(white);

        widgets.picSkin = label(widgets.Podloga, QStringLiteral("picSkin"), twipRect(0, 0, 8205, 375));
        widgets.picSkin->setAccessibleName(QStringLiteral("Tervana INT"));
        widgets.min = new PictureButton(widgets.picSkin);
        widgets.min->setObjectName(QStringLiteral("min"));
        widgets.min->setAccessibleName(QStringLiteral("Minimise"));
        widgets.clos = new PictureButton(widgets.picSkin);
        widgets.clos->setObjectName(QStringLiteral("clos"));
        widgets.clos->setAccessibleName(QStringLiteral("Close"));

        // The New Game and Help buttons have no caption here, so they keep the default from
        // skinButton.
        widgets.cmdNewGame = skinButton(widgets.Podloga, QStringLiteral("cmdNewGame"), twipRect(240, 840, 1095, 360));
        widgets.cmdHelp = skinButton(widgets.Podloga, QStringLiteral("cmdHelp"), twipRect(1440, 840, 975, 360));
        // Shape3 is lowered so that it lies behind the controls on top of it.
        widgets.Shape3 = roundedFrame(widgets.Podloga, QStringLiteral("Shape3"), twipRect(90, 690, 2475, 2115), QColor(192, 192, 192));
        widgets.Shape3->lower();
        widgets.Slika_tekuceg = label(widgets.Podloga, QStringLiteral("Slika_tekuceg"), twipRect(465, 1395, 300, 300));
        widgets.Slika_tekuceg->setFrameShape(QFrame::Box);
        widgets.Slika_tekuceg->setAlignment(Qt::AlignCenter);
        widgets.Slika_tekuceg->setAccessibleName(QStringLiteral("Current player"));
        widgets.Ime_tekuceg = label(widgets.Podloga, QStringLiteral("Ime_tekuceg"), twipRect(855, 1410, 1335, 255), tahoma(8.25, true));
        widgets.Ime_tekuceg->setAccessibleDescription(QStringLiteral("Current player"));
        widgets.Prva_kocka = label(widgets.Podloga, QStringLiteral("Prva_kocka"), twipRect(825, 1815, 495, 495));
        widgets.Druga_kocka = label(widgets.Podloga, QStringLiteral("Druga_kocka"), twipRect(1425, 1815, 495, 495));
        // cmdRoll and cmdNext are given exactly the same rectangle.
        widgets.cmdRoll = skinButton(widgets.Podloga, QStringLiteral("cmdRoll"), twipRect(360, 2295, 1935, 360));
        widgets.cmdNext = skinButton(widgets.Podloga, QStringLiteral("cmdNext"), twipRect(360, 2295, 1935, 360));
        widgets.Poruke = roundedFrame(widgets.Podloga, QStringLiteral("Poruke"), twipRect(90, 3360, 7995, 600), QColor(192, 192, 192));
        widgets.Tekst_poruke = label(widgets.Podloga, QStringLiteral("Tekst_poruke"), twipRect(240, 3540, 7695, 255), tahoma(8.25, true));
        widgets.Tekst_poruke->setAccessibleDescription(QStringLiteral("Message line"));
        // The message text gets its own grey fill on top of the rounded Poruke frame, so the
        // frame's border stays visible around it.
        widgets.Tekst_poruke->setAutoFillBackground(true);
        QPalette grey = widgets.Tekst_poruke->palette();
        grey.setColor(QPalette::Window, BoardLayout::windowGrey());
        widgets.Tekst_poruke->setPalette(grey);
    }

    void buildSetupDialog()
    {
        // The setup dialog sits over the same area as Shape3, at the top left of the centre.
        widgets.Picture3 = roundedFrame(widgets.Podloga, QStringLiteral("Picture3"), twipRect(710, 690, 3560, 2115), QColor(200, 200, 200));
        // The inner frame holds the player-count options together; its top of -15 lifts it
        // slightly above the dialog's edge.
        auto* frame = new QFrame(widgets.Picture3);
        frame->setGeometry(twipRect(75, -15, 1455, 1095));
        // Each option's id is the player count it stands for, 2 to 4, so the group's checked id
        // can be used as the count directly.
        widgets.playerChoice = new QButtonGroup(&window);
        // Indexed by count n, so entries 0 and 1 are not used; for n = 3 the option's top is 240 +
        // 15 = 255.
        const std::array<int, 5> optionTops = {0, 0, 240, 480, 695};
        for (int n = 2; n <= 4; ++n) {
            auto* option = new QRadioButton(frame);
            option->setObjectName(QStringLiteral("Odabir(%1)").arg(n));
            option->setGeometry(twipRect(120, optionTops[std::size_t(n)] + 15, 1300, 255));
            option->setFont(tahoma(8.25));
            widgets.playerChoice->addButton(option, n);
            widgets.Odabir[std::size_t(n)] = option;
        }

        widgets.Combo1 = new QComboBox(widgets.Picture3);
        widgets.Combo1->setObjectName(QStringLiteral("Combo1"));
        widgets.Combo1->setGeometry(twipRect(75, 1170, 1455, 315));
        // One combo entry for each entry of kLanguageEntries, in that order.
        for (const auto& entry : kLanguageEntries)
            widgets.Combo1->addItem(qs(entry));

        widgets.pravila = new QCheckBox(widgets.Picture3);
        widgets.pravila->setObjectName(QStringLiteral("pravila"));
        widgets.pravila->setGeometry(twipRect(75, 1545, 1695, 255));
        widgets.pravila->setFont(tahoma(8.25));

        // Indexed by player 1..4 and entry 0 is not used; for player 2 the picture's top is 450
        // and the name box sits 15 higher, at 435.
        const std::array<int, 5> rowTops = {0, 75, 450, 810, 1170};
        for (int i = 1; i <= 4; ++i) {
            auto* picture = label(widgets.Picture3, QStringLiteral("Slicica(%1)").arg(i), twipRect(1755, rowTops[std::size_t(i)], 300, 300));
            picture->setFrameShape(QFrame::Box);
            picture->setAlignment(Qt::AlignCenter);
            widgets.Slicica[std::size_t(i)] = picture;
            auto* name = new QLineEdit(widgets.Picture3);
            name->setObjectName(QStringLiteral("Ime_ID(%1)").arg(i));
            name->setGeometry(twipRect(2115, rowTops[std::size_t(i)] - 15, 1335, 315));
            name->setFont(tahoma(8.25, true));
            // A player's name can be at most eight characters long.
            name->setMaxLength(8);
            name->setAccessibleName(QStringLiteral("Name of player %1").arg(i));
            widgets.Ime_ID[std::size_t(i)] = name;
        }
        widgets.cmdStartGame = skinButton(widgets.Picture3, QStringLiteral("cmdStartGame"), twipRect(2610, 1680, 855, 360),
                                   QStringLiteral("OK"));
        buildSeatChoices(rowTops);
        buildContinueButton();
    }

    // Beside each name box, who plays the seat. The dialog grows to the right
    // for them, over the place the players' panels take once the game starts.
    void buildSeatChoices(const std::array<int, 5>& rowTops)
    {
        // The width grows from 3560 to 4680 so that the seat buttons at x 3525 (1050 wide) fit
        // inside the dialog.
        widgets.Picture3->resize(twipRect(0, 0, 4680, 2115).size());
        for (int i = 1; i <= 4; ++i) {
            auto* seat = new SeatButton(widgets.Picture3);
            seat->setObjectName(QStringLiteral("seatKind(%1)").arg(i));
            seat->setGeometry(twipRect(3525, rowTops[std::size_t(i)] - 15, 1050, 315));
            seat->setFont(tahoma(8.25));
            seat->setAccessibleDescription(QStringLiteral("Seat of player %1").arg(i));
            seat->setStyleSheet(QStringLiteral(
                "QPushButton { background: #e0e0e0; border: 1px solid #808080; border-radius: 4px; }"
                "QPushButton:focus { border: 1px dotted #000000; }"
                "QPushButton:pressed { background: #c0c0c0; }"));
            widgets.seatKind[std::size_t(i)] = seat;
            // Tab then moves from each name box to its own seat button.
            QWidget::setTabOrder(widgets.Ime_ID[std::size_t(i)], seat);
        }
    }

    // Beside OK, shown only while a saved game waits to be continued.
    void buildContinueButton()
    {
        // Takes the free space left of OK (OK starts at x 2610) and starts hidden.
        widgets.cmdContinue = skinButton(widgets.Picture3, QStringLiteral("cmdContinue"), twipRect(1800, 1680, 780, 360));
        widgets.cmdContinue->hide();
    }

    void buildHelp()
    {
        // The help covers the lower part of the centre, where the menu and the cards also lie;
        // build raises it over them.
        widgets.picHelp = roundedFrame(widgets.Podloga, QStringLiteral("picHelp"), twipRect(90, 4675, 7995, 3400), kHelpYellow);
        widgets.lblHelp = label(widgets.picHelp, QStringLiteral("lblHelp"), twipRect(240, 295, 7510, 2935));
        widgets.lblHelp->setWordWrap(true);
        widgets.lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette blue = widgets.lblHelp->palette();
        blue.setColor(QPalette::WindowText, Qt::blue);
        widgets.lblHelp->setPalette(blue);
        // The help's OK button lies in the bottom right corner of the help frame.
        widgets.zatvok = skinButton(widgets.picHelp, QStringLiteral("zatvok"), twipRect(7230, 2955, 675, 360), QStringLiteral("OK"));
    }

    void buildPlayers()
    {
        // Panel places are indexed by player, entry 0 unused; each coordinate goes through px
        // separately before the move.
        const std::array<QPoint, 5> places = {QPoint(), QPoint(4450, 1700), QPoint(6420, 1700), QPoint(4450, 2815),
                                              QPoint(6420, 2815)};
        for (int p = 1; p <= 4; ++p) {
            auto* panel = new Dio(&window);
            panel->setObjectName(QStringLiteral("Picture1(%1)").arg(p));
            panel->move(px(places[std::size_t(p)].x()), px(places[std::size_t(p)].y()));
            panel->setBackColor(kPanelColours[std::size_t(p)]);
            widgets.Picture1[std::size_t(p)] = panel;
            auto* token = new Igrac(&window);
            // Token names and slots count from 0 while the panels count from 1, so player p's
            // token is Igracx(p - 1).
            token->setObjectName(QStringLiteral("Igracx(%1)").arg(p - 1));
            token->setAccessibleName(qs(TokenName(p, language)));
            // Each token's picture is taken from BoardPictures under the key token_1 to token_4.
            token->setPicture(QPixmap::fromImage(pictures.image(QStringLiteral("token_%1").arg(p))));
            widgets.Igracx[std::size_t(p - 1)] = token;
        }
    }

    void buildFlags()
    {
        // Only the 28 fields that can be owned get a flag; Zastava is indexed by field number
        // itself, so the slots of the other twelve fields are never filled.
        for (int f = 1; f <= kFieldCount; ++f) {
            if (!IsProperty(f))
                continue;
            const PixelRect place = FlagPlace(f);
            auto* flag = new PictureButton(&window);
            flag->setObjectName(QStringLiteral("Zastava(%1)").arg(f));
            flag->setGeometry(place.x, place.y, place.width, place.height);
            // Each flag's picture is read from a resource named after the field number; if that
            // resource cannot be read, the QImage is null.
            flag->setPicture(QPixmap::fromImage(QImage(QStringLiteral(":/assets/flag_%1.png").arg(f))));
            widgets.Zastava[f] = flag;
        }
    }

    void buildMenu()
    {
        // The business menu: a grey panel that starts hidden.
        widgets.Posao_podloga = greyPanel(widgets.Podloga, QStringLiteral("Posao_podloga"), twipRect(4575, 4410, 3525, 3690));
        widgets.Vlasnik_p = label(widgets.Posao_podloga, QStringLiteral("Vlasnik_p"), twipRect(45, 45, 300, 300));
        widgets.Vlasnik_p->setFrameShape(QFrame::Box);
        widgets.Vlasnik_p->setAlignment(Qt::AlignCenter);
        widgets.Ime_l = cell(widgets.Posao_podloga, QStringLiteral("Ime_l"), twipRect(405, 45, 1335, 255));
        widgets.Odabir_terena = cell(widgets.Posao_podloga, QStringLiteral("Odabir_terena"), twipRect(2120, 135, 1215, 285), true);
        // Named by what they show; described by what they are.
        widgets.Odabir_terena->setAccessibleDescription(QStringLiteral("Selected field"));
        // The Label10 and Label12 captions are made here but not kept in widgets.
        cell(widgets.Posao_podloga, QStringLiteral("Label10"), twipRect(45, 480, 990, 255));
        widgets.Gotovina_l = cell(widgets.Posao_podloga, QStringLiteral("Gotovina_l"), twipRect(1035, 480, 990, 255));
        cell(widgets.Posao_podloga, QStringLiteral("Label12"), twipRect(45, 795, 990, 255));
        widgets.Dug_l = cell(widgets.Posao_podloga, QStringLiteral("Dug_l"), twipRect(1035, 795, 990, 255));

        widgets.Cifra = new QLineEdit(widgets.Posao_podloga);
        widgets.Cifra->setObjectName(QStringLiteral("Cifra"));
        widgets.Cifra->setGeometry(twipRect(2190, 480, 975, 285));
        widgets.Cifra->setFont(tahoma(8.25));
        // The amount box takes at most BusinessMenu::kAmountMaxLength characters.
        widgets.Cifra->setMaxLength(BusinessMenu::kAmountMaxLength);
        widgets.Cifra->setAccessibleName(QStringLiteral("Amount"));
        // Only typed digits get in: no pasting, no dropping text.
        widgets.Cifra->setContextMenuPolicy(Qt::NoContextMenu);
        widgets.Cifra->setDragEnabled(false);
        widgets.Cifra->setAcceptDrops(false);
        widgets.Cifra->hide();

        QGroupBox* choices = frame(widgets.Posao_podloga, QStringLiteral("Frame5"), twipRect(60, 1110, 3343, 2445));
        label(choices, QStringLiteral("Label13"), twipRect(255, 315, 2900, 255));
        widgets.businessChoice = new QButtonGroup(&window);
        // Indexed by option 1..kBusinessCount and entry 0 unused. Option 6 (1785) sits above
        // option 5 (2010); both fall inside the Shape2 box, which spans 1725 to 2310.
        const std::array<int, kBusinessCount + 1> tops = {0, 555, 825, 1110, 1365, 2010, 1785};
        auto* jailAndBankrupt = new QFrame(choices);
        jailAndBankrupt->setObjectName(QStringLiteral("Shape2"));
        jailAndBankrupt->setGeometry(twipRect(105, 1725, 2220, 585));
        jailAndBankrupt->setFrameShape(QFrame::Box);
        for (int n = 1; n <= kBusinessCount; ++n) {
            auto* option = new QRadioButton(choices);
            option->setObjectName(QStringLiteral("Posao_op(%1)").arg(n));
            // From GoBankrupt onward the options are narrower (2100 instead of 3100), so they stay
            // inside Shape2, which is 2220 wide, and clear the OK button at x 2400.
            const int width = n >= GoBankrupt ? 2100 : 3100;
            option->setGeometry(twipRect(165, tops[std::size_t(n)], width, 255));
            option->setFont(tahoma(8.25));
            widgets.businessChoice->addButton(option, n);
            widgets.Posao_op[std::size_t(n)] = option;
        }
        widgets.Prihvati_p = skinButton(choices, QStringLiteral("Prihvati_p"), twipRect(2400, 2010, 855, 375), QStringLiteral("OK"));
        // Tab runs down the options, then the amount, then OK.
        QWidget::setTabOrder(widgets.Posao_op[6], widgets.Cifra);
        QWidget::setTabOrder(widgets.Cifra, widgets.Prihvati_p);
    }

    void buildInfoCards()
    {
        // The country card.
        BoardWidgets::CardCells& country = widgets.cards[std::size_t(FieldCardKind::Country)];
        // The country card. All three cards are grey panels at x 90 in the lower left of the
        // centre, and the country and facility cards share their top of 5680.
        country.card = greyPanel(widgets.Podloga, QStringLiteral("Info_terena"), twipRect(90, 5680, 4215, 2415));
        country.name = cell(country.card, QStringLiteral("Grad_ID"), twipRect(90, 90, 1215, 285), true);
        country.owner = cell(country.card, QStringLiteral("Vlasnik_ID"), twipRect(1560, 90, 300, 300));
        country.mortgage = cell(country.card, QStringLiteral("Hipoteka_ID"), twipRect(1560, 450, 300, 300));
        QGroupBox* costs = frame(country.card, QStringLiteral("Frame2"), twipRect(100, 1030, 1815, 1215));
        QWidget* costCells = cellLayer(costs);
        const std::array<const char*, 3> costCaptions = {"Label2(0)", "Label2(1)", "Label2(2)"};
        const std::array<const char*, 3> costValues = {"Teren_v", "Kuca_v", "Hotel_v"};
        // Cost rows start at 360 and go down 240 each: row 0 at 360, row 2 at 840. Their values
        // fill countryFigures 0 to 2.
        for (std::size_t row = 0; row < 3; ++row) {
            const int y = 360 + 240 * int(row);
            cell(costCells, QString::fromLatin1(costCaptions[row]), twipRect(120, y, 855, 255));
            widgets.countryFigures[row] = cell(costCells, QString::fromLatin1(costValues[row]), twipRect(960, y, 735, 255));
        }
        QGroupBox* rents = frame(country.card, QStringLiteral("Frame3"), twipRect(2000, 80, 2055, 2175));
        QWidget* rentCells = cellLayer(rents);
        const std::array<const char*, 7> rentCaptions = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"};
        const std::array<const char*, 7> rentValues = {"Teren_r", "Grupa_r", "Kuca1_r", "Kuca2_r", "Kuca3_r", "Kuca4_r", "Hotel_r"};
        // The seven rent rows run from 360 to 1800 and fill countryFigures 3 to 9, after the three
        // costs.
        for (std::size_t row = 0; row < 7; ++row) {
            const int y = 360 + 240 * int(row);
            cell(rentCells, QString::fromLatin1(rentCaptions[row]), twipRect(120, y, 975, 255));
            widgets.countryFigures[3 + row] = cell(rentCells, QString::fromLatin1(rentValues[row]), twipRect(1080, y, 855, 255));
        }

        // The facility card: its figures are the same for every facility.
        BoardWidgets::CardCells& facility = widgets.cards[std::size_t(FieldCardKind::Facility)];
        facility.card = greyPanel(widgets.Podloga, QStringLiteral("Info_sredstva"), twipRect(90, 5680, 3495, 2415));
        facility.name = cell(facility.card, QStringLiteral("Sredstvo_SR"), twipRect(120, 120, 1575, 285), true);
        facility.owner = cell(facility.card, QStringLiteral("Vlasnik_SR"), twipRect(1800, 120, 300, 300));
        facility.mortgage = cell(facility.card, QStringLiteral("Hipoteka_SR"), twipRect(1800, 480, 300, 300));
        cell(facility.card, QStringLiteral("Label2(3)"), twipRect(2220, 120, 1095, 255));
        // The 200 is written into the cell here, as fixed text.
        cell(facility.card, QStringLiteral("Label2(4)"), twipRect(2820, 480, 495, 255))->setText(QStringLiteral("  200"));
        QWidget* facilityRents =
            cellLayer(frame(facility.card, QStringLiteral("Frame4"), twipRect(120, 905, 2775, 1335)));
        label(facilityRents, QStringLiteral("Label2(5)"), twipRect(120, 300, 2500, 255));
        // Each pair is a caption label number and a value label number. The first two rows go in
        // the left column and the others in the right, with y at 630 or 930; for i = 2 the caption
        // Label2(8) goes at x 1440, y 630, and its value Label2(13) reads 100 from kFacilityRents.
        const std::array<std::pair<int, int>, 4> pairs = {{{6, 10}, {7, 12}, {8, 13}, {9, 14}}};
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const int x = i < 2 ? 120 : 1440;
            const int y = 630 + 300 * int(i % 2);
            cell(facilityRents, QStringLiteral("Label2(%1)").arg(pairs[i].first), twipRect(x, y, 690, 255));
            cell(facilityRents, QStringLiteral("Label2(%1)").arg(pairs[i].second), twipRect(x + 690, y, 540, 255))
                ->setText(QStringLiteral(" ") + qs(NumberText(kFacilityRents[i])));
        }

        // The utility card.
        BoardWidgets::CardCells& utility = widgets.cards[std::size_t(FieldCardKind::Utility)];
        // The utility card is smaller and starts lower (6529) than the other two.
        utility.card = greyPanel(widgets.Podloga, QStringLiteral("Info_VS"), twipRect(90, 6529, 2535, 1575));
        utility.name = cell(utility.card, QStringLiteral("Naziv_VS"), twipRect(120, 120, 1095, 285), true);
        utility.owner = cell(utility.card, QStringLiteral("Vlasnik_VS"), twipRect(1320, 120, 300, 300));
        utility.mortgage = cell(utility.card, QStringLiteral("Hipoteka_VS"), twipRect(1320, 480, 300, 300));
        // Like the facility price, the 150 is written here as fixed text.
        cell(utility.card, QStringLiteral("Label2(15)"), twipRect(1874, 120, 495, 255))->setText(QStringLiteral("  150"));
        QLabel* rule = label(utility.card, QStringLiteral("Label11"), twipRect(240, 960, 1935, 495));
        rule->setWordWrap(true);

        // Done once all cards exist, so every card's owner and mortgage cells are centred the same
        // way.
        for (BoardWidgets::CardCells& cells : widgets.cards) {
            cells.owner->setAlignment(Qt::AlignCenter);
            cells.mortgage->setAlignment(Qt::AlignCenter);
        }
    }

    QWidget& window;
    const BoardPictures& pictures;
    const int language;
    BoardWidgets widgets;
};

} // namespace

// Steps run in a fixed order, because each one parents its widgets into ones made by earlier
// steps.
BoardWidgets BoardLayout::build(QWidget& window, const BoardPictures& pictures, int language)
{
    Builder builder(window, pictures, language);
    builder.buildBoard();
    builder.buildCentre();
    builder.buildSetupDialog();
    builder.buildHelp();
    builder.buildPlayers();
    builder.buildFlags();
    builder.buildMenu();
    builder.buildInfoCards();
    builder.widgets.picHelp->raise(); // the help covers the menu and the cards while it is open
    // Returns the struct of pointers; the widgets themselves stay owned by their Qt parents.
    return builder.widgets;
}

} // namespace vandrel::board
