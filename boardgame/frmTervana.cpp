#include "frmTervana.h"

#include "AppGlobals.h"
#include "BoardTexts.h"
#include "Dio.h"
#include "FieldNames.h"
#include "FlagPlaces.h"
#include "Igrac.h"
#include "PictureBox.h"
#include "LauncherSettings.h"
#include "NumberText.h"
#include "PictureButton.h"
#include "Rounding.h"
#include "Surfaces.h"
#include "TurnEngine.h"
#include "ctrl_SkinableButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

namespace vandrel::board {

namespace {

constexpr int kWindowPixels = 682;           // 10230 twips
const QColor kWindowGrey(224, 224, 224);
const QColor kSalmon(255, 128, 128);
const QColor kHelpYellow(255, 255, 192);
const QColor kCroatianKey(136, 0, 21);
const std::array<QColor, 5> kPanelColours = {QColor(), QColor(192, 255, 255), QColor(255, 255, 192),
                                              QColor(192, 255, 192), QColor(224, 224, 224)};

// Twips to pixels, once, for every place of the layout.
int px(int twips) { return twipsToPixelsRounded(twips); }
QRect twipRect(int x, int y, int w, int h) { return {px(x), px(y), px(w), px(h)}; }

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
QString qs(const std::string& text) { return QString::fromStdString(text); }

QFont tahoma(double points, bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFrame* roundedFrame(QWidget* parent, const QString& name, QRect place, QColor fill)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid #808080; border-radius: 8px; }")
                             .arg(name, fill.name()));
    return frame;
}

QLabel* label(QWidget* parent, const QString& name, QRect place, const QFont& font = tahoma(8.25))
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    return l;
}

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
    QLabel* l = label(parent, name, place, tahoma(8.25, nameCell));
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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
    auto* layer = new QWidget(box);
    layer->setGeometry(0, 0, box->width(), box->height());
    return layer;
}

} // namespace

frmTervana::frmTervana(std::unique_ptr<LauncherSettings> settings, Random* random, QWidget* parent)
    : QWidget(parent),
      random_(random ? *random : ownRandom_),
      settings_(settings ? std::move(settings) : std::make_unique<LauncherSettings>()),
      state_(*this),
      setup_(state_, random_),
      turns_(std::make_unique<TurnEngine>(state_, *this, random_)),
      info_(state_, *this),
      business_(std::make_unique<BusinessMenu>(state_, *this, *turns_, info_))
{
    setObjectName(QStringLiteral("frmTervana"));
    setWindowTitle(QStringLiteral("Tervana INT"));
    // Its own title bar replaces the system's.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(kWindowPixels, kWindowPixels);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowGrey);
    setPalette(palette);
    setAutoFillBackground(true);

    for (const char* name : {"board_frame_top_bottom", "board_frame_left", "board_frame_right", "board_hr_top",
                             "board_hr_right", "board_hr_bottom", "board_hr_left", "owner_0", "owner_1", "owner_2",
                             "owner_3", "owner_4", "mortgage_0", "mortgage_1", "buildings_h", "buildings_v",
                             "skin_ul", "skin_um", "skin_min", "skin_clos", "token_1", "token_2", "token_3",
                             "token_4", "dice_1", "dice_2", "dice_3", "dice_4", "dice_5", "dice_6"})
        pictures_[QString::fromLatin1(name)] = QImage(QStringLiteral(":/assets/%1.png").arg(QLatin1String(name)));
    picBoard_ = new PictureBox(this);
    picBoard_->setObjectName(QStringLiteral("picBoard"));
    picBoard_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picBoard_->setGeometry(0, 0, kWindowPixels, kWindowPixels);
    QImage board(kWindowPixels, kWindowPixels, QImage::Format_RGB32);
    board.fill(kWindowGrey);
    picBoard_->setImage(board);
    picBoard_->lower();

    buildCentre();
    buildSetupDialog();
    buildHelp();
    buildPlayers();
    buildFlags();
    buildMenu();
    buildInfoCards();
    picHelp_->raise(); // the help covers the menu and the cards while it is open
    paintTitleBar();

    moveLoop_.setObjectName(QStringLiteral("moveTimer"));

    // The language: stored choice, else the user's locale; selecting runs the switch.
    const std::optional<QString> stored = settings_->text(QStringLiteral("LangM"));
    const std::optional<std::string> storedText = stored ? std::optional<std::string>(stored->toStdString()) : std::nullopt;
    const int language = ChooseStartLanguage(storedText ? std::optional<std::string_view>(*storedText) : std::nullopt,
                                             LocaleLanguageName());
    Combo1_->setCurrentIndex(-1);
    Combo1_->setCurrentIndex(language);
    newGame();
    placeWindow();
    loading_ = false;
}

frmTervana::~frmTervana() { moveLoop_.stop(); }

void frmTervana::buildCentre()
{
    Podloga_ = new QWidget(this);
    Podloga_->setObjectName(QStringLiteral("Podloga"));
    Podloga_->setGeometry(twipRect(1021, 1006, 8205, 8205));
    Podloga_->setAutoFillBackground(true);
    QPalette white = Podloga_->palette();
    white.setColor(QPalette::Window, Qt::white);
    Podloga_->setPalette(white);

    picSkin_ = label(Podloga_, QStringLiteral("picSkin"), twipRect(0, 0, 8205, 375));
    picSkin_->setAccessibleName(QStringLiteral("Tervana INT"));
    picSkin_->installEventFilter(this);
    min_ = new PictureButton(picSkin_);
    min_->setObjectName(QStringLiteral("min"));
    min_->setAccessibleName(QStringLiteral("Minimise"));
    connect(min_, &QAbstractButton::clicked, this, &QWidget::showMinimized);
    clos_ = new PictureButton(picSkin_);
    clos_->setObjectName(QStringLiteral("clos"));
    clos_->setAccessibleName(QStringLiteral("Close"));
    connect(clos_, &QAbstractButton::clicked, this, &QWidget::close);

    cmdNewGame_ = skinButton(Podloga_, QStringLiteral("cmdNewGame"), twipRect(240, 840, 1095, 360));
    cmdHelp_ = skinButton(Podloga_, QStringLiteral("cmdHelp"), twipRect(1440, 840, 975, 360));
    Shape3_ = roundedFrame(Podloga_, QStringLiteral("Shape3"), twipRect(90, 690, 2475, 2115), QColor(192, 192, 192));
    Shape3_->lower();
    Slika_tekuceg_ = label(Podloga_, QStringLiteral("Slika_tekuceg"), twipRect(465, 1395, 300, 300));
    Slika_tekuceg_->setFrameShape(QFrame::Box);
    Slika_tekuceg_->setAlignment(Qt::AlignCenter);
    Slika_tekuceg_->setAccessibleName(QStringLiteral("Current player"));
    Ime_tekuceg_ = label(Podloga_, QStringLiteral("Ime_tekuceg"), twipRect(855, 1410, 1335, 255), tahoma(8.25, true));
    Ime_tekuceg_->setAccessibleDescription(QStringLiteral("Current player"));
    Prva_kocka_ = label(Podloga_, QStringLiteral("Prva_kocka"), twipRect(825, 1815, 495, 495));
    Druga_kocka_ = label(Podloga_, QStringLiteral("Druga_kocka"), twipRect(1425, 1815, 495, 495));
    cmdRoll_ = skinButton(Podloga_, QStringLiteral("cmdRoll"), twipRect(360, 2295, 1935, 360));
    cmdNext_ = skinButton(Podloga_, QStringLiteral("cmdNext"), twipRect(360, 2295, 1935, 360));
    Poruke_ = roundedFrame(Podloga_, QStringLiteral("Poruke"), twipRect(90, 3360, 7995, 600), QColor(192, 192, 192));
    Tekst_poruke_ = label(Podloga_, QStringLiteral("Tekst_poruke"), twipRect(240, 3540, 7695, 255), tahoma(8.25, true));
    Tekst_poruke_->setAutoFillBackground(true);
    QPalette grey = Tekst_poruke_->palette();
    grey.setColor(QPalette::Window, kWindowGrey);
    Tekst_poruke_->setPalette(grey);

    connect(cmdNewGame_, &ctrl_SkinableButton::Click, this, &frmTervana::newGame);
    connect(cmdHelp_, &ctrl_SkinableButton::Click, this, [this] {
        picHelp_->show();
        picHelp_->raise();
    });
    connect(cmdRoll_, &ctrl_SkinableButton::Click, this, [this] { turns_->Roll(); });
    connect(cmdNext_, &ctrl_SkinableButton::Click, this, [this] { turns_->Next(); });
}

void frmTervana::buildSetupDialog()
{
    Picture3_ = roundedFrame(Podloga_, QStringLiteral("Picture3"), twipRect(710, 690, 3560, 2115), QColor(200, 200, 200));
    auto* frame = new QFrame(Picture3_);
    frame->setGeometry(twipRect(75, -15, 1455, 1095));
    playerChoice_ = new QButtonGroup(this);
    const std::array<int, 5> optionTops = {0, 0, 240, 480, 695};
    for (int n = 2; n <= 4; ++n) {
        auto* option = new QRadioButton(frame);
        option->setObjectName(QStringLiteral("Odabir(%1)").arg(n));
        option->setGeometry(twipRect(120, optionTops[std::size_t(n)] + 15, 1300, 255));
        option->setFont(tahoma(8.25));
        playerChoice_->addButton(option, n);
        Odabir_[std::size_t(n)] = option;
    }
    // Follows the options' checked state, however they were checked (mouse,
    // keyboard or an assistive tool's toggle).
    connect(playerChoice_, &QButtonGroup::idToggled, this, [this](int count, bool checked) {
        if (checked)
            choosePlayers(count);
    });

    Combo1_ = new QComboBox(Picture3_);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setGeometry(twipRect(75, 1170, 1455, 315));
    for (const auto& entry : kLanguageEntries)
        Combo1_->addItem(qs(entry));
    connect(Combo1_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            selectLanguage(index);
    });

    pravila_ = new QCheckBox(Picture3_);
    pravila_->setObjectName(QStringLiteral("pravila"));
    pravila_->setGeometry(twipRect(75, 1545, 1695, 255));
    pravila_->setFont(tahoma(8.25));

    const std::array<int, 5> rowTops = {0, 75, 450, 810, 1170};
    for (int i = 1; i <= 4; ++i) {
        auto* picture = label(Picture3_, QStringLiteral("Slicica(%1)").arg(i), twipRect(1755, rowTops[std::size_t(i)], 300, 300));
        picture->setFrameShape(QFrame::Box);
        picture->setAlignment(Qt::AlignCenter);
        Slicica_[std::size_t(i)] = picture;
        auto* name = new QLineEdit(Picture3_);
        name->setObjectName(QStringLiteral("Ime_ID(%1)").arg(i));
        name->setGeometry(twipRect(2115, rowTops[std::size_t(i)] - 15, 1335, 315));
        name->setFont(tahoma(8.25, true));
        name->setMaxLength(8);
        name->setAccessibleName(QStringLiteral("Name of player %1").arg(i));
        name->installEventFilter(this);
        connect(name, &QLineEdit::textEdited, this, [this] { setup_.nameBoxEdited(); });
        Ime_ID_[std::size_t(i)] = name;
    }
    cmdStartGame_ = skinButton(Picture3_, QStringLiteral("cmdStartGame"), twipRect(2610, 1680, 855, 360),
                               QStringLiteral("OK"));
    connect(cmdStartGame_, &ctrl_SkinableButton::Click, this, &frmTervana::startGame);
}

void frmTervana::buildHelp()
{
    picHelp_ = roundedFrame(Podloga_, QStringLiteral("picHelp"), twipRect(90, 4675, 7995, 3400), kHelpYellow);
    lblHelp_ = label(picHelp_, QStringLiteral("lblHelp"), twipRect(240, 295, 7510, 2935));
    lblHelp_->setWordWrap(true);
    lblHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette blue = lblHelp_->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblHelp_->setPalette(blue);
    zatvok_ = skinButton(picHelp_, QStringLiteral("zatvok"), twipRect(7230, 2955, 675, 360), QStringLiteral("OK"));
    connect(zatvok_, &ctrl_SkinableButton::Click, picHelp_, &QWidget::hide);
}

void frmTervana::buildPlayers()
{
    const std::array<QPoint, 5> places = {QPoint(), QPoint(4450, 1700), QPoint(6420, 1700), QPoint(4450, 2815),
                                          QPoint(6420, 2815)};
    for (int p = 1; p <= 4; ++p) {
        auto* panel = new Dio(this);
        panel->setObjectName(QStringLiteral("Picture1(%1)").arg(p));
        panel->move(px(places[std::size_t(p)].x()), px(places[std::size_t(p)].y()));
        panel->setBackColor(kPanelColours[std::size_t(p)]);
        connect(panel, &Dio::Click, this, [this, p] { openBusinessMenu(p); });
        Picture1_[std::size_t(p)] = panel;
        auto* token = new Igrac(this);
        token->setObjectName(QStringLiteral("Igracx(%1)").arg(p - 1));
        token->setAccessibleName(qs(TokenName(p, state_.Language)));
        token->setPicture(QPixmap::fromImage(pictures_[QStringLiteral("token_%1").arg(p)]));
        Igracx_[std::size_t(p - 1)] = token;
    }
}

void frmTervana::buildFlags()
{
    for (int f = 1; f <= kFieldCount; ++f) {
        if (!IsProperty(f))
            continue;
        const PixelRect place = FlagPlace(f);
        auto* flag = new PictureButton(this);
        flag->setObjectName(QStringLiteral("Zastava(%1)").arg(f));
        flag->setGeometry(place.x, place.y, place.width, place.height);
        flag->setPicture(QPixmap::fromImage(QImage(QStringLiteral(":/assets/flag_%1.png").arg(f))));
        flag->installEventFilter(this);
        connect(flag, &QAbstractButton::clicked, this, [this, f] { business_->FlagClick(f); });
        Zastava_[f] = flag;
    }
}

void frmTervana::buildMenu()
{
    Posao_podloga_ = greyPanel(Podloga_, QStringLiteral("Posao_podloga"), twipRect(4575, 4410, 3525, 3690));
    Vlasnik_p_ = label(Posao_podloga_, QStringLiteral("Vlasnik_p"), twipRect(45, 45, 300, 300));
    Vlasnik_p_->setFrameShape(QFrame::Box);
    Vlasnik_p_->setAlignment(Qt::AlignCenter);
    Ime_l_ = cell(Posao_podloga_, QStringLiteral("Ime_l"), twipRect(405, 45, 1335, 255));
    Odabir_terena_ = cell(Posao_podloga_, QStringLiteral("Odabir_terena"), twipRect(2120, 135, 1215, 285), true);
    // Named by what they show; described by what they are.
    Odabir_terena_->setAccessibleDescription(QStringLiteral("Selected field"));
    cell(Posao_podloga_, QStringLiteral("Label10"), twipRect(45, 480, 990, 255));
    Gotovina_l_ = cell(Posao_podloga_, QStringLiteral("Gotovina_l"), twipRect(1035, 480, 990, 255));
    cell(Posao_podloga_, QStringLiteral("Label12"), twipRect(45, 795, 990, 255));
    Dug_l_ = cell(Posao_podloga_, QStringLiteral("Dug_l"), twipRect(1035, 795, 990, 255));

    Cifra_ = new QLineEdit(Posao_podloga_);
    Cifra_->setObjectName(QStringLiteral("Cifra"));
    Cifra_->setGeometry(twipRect(2190, 480, 975, 285));
    Cifra_->setFont(tahoma(8.25));
    Cifra_->setMaxLength(BusinessMenu::kAmountMaxLength);
    Cifra_->setAccessibleName(QStringLiteral("Amount"));
    // Only typed digits get in: no pasting, no dropping text.
    Cifra_->setContextMenuPolicy(Qt::NoContextMenu);
    Cifra_->setDragEnabled(false);
    Cifra_->setAcceptDrops(false);
    Cifra_->installEventFilter(this);
    Cifra_->hide();

    QGroupBox* choices = frame(Posao_podloga_, QStringLiteral("Frame5"), twipRect(60, 1110, 3343, 2445));
    label(choices, QStringLiteral("Label13"), twipRect(255, 315, 2900, 255));
    businessChoice_ = new QButtonGroup(this);
    const std::array<int, kBusinessCount + 1> tops = {0, 555, 825, 1110, 1365, 2010, 1785};
    auto* jailAndBankrupt = new QFrame(choices);
    jailAndBankrupt->setObjectName(QStringLiteral("Shape2"));
    jailAndBankrupt->setGeometry(twipRect(105, 1725, 2220, 585));
    jailAndBankrupt->setFrameShape(QFrame::Box);
    for (int n = 1; n <= kBusinessCount; ++n) {
        auto* option = new QRadioButton(choices);
        option->setObjectName(QStringLiteral("Posao_op(%1)").arg(n));
        const int width = n >= GoBankrupt ? 2100 : 3100;
        option->setGeometry(twipRect(165, tops[std::size_t(n)], width, 255));
        option->setFont(tahoma(8.25));
        businessChoice_->addButton(option, n);
        Posao_op_[std::size_t(n)] = option;
    }
    // The amount box follows the chosen option, however it was chosen.
    connect(businessChoice_, &QButtonGroup::idToggled, this, [this](int n, bool checked) {
        if (checked)
            business_->OptionClick(n);
    });
    Prihvati_p_ = skinButton(choices, QStringLiteral("Prihvati_p"), twipRect(2400, 2010, 855, 375), QStringLiteral("OK"));
    connect(Prihvati_p_, &ctrl_SkinableButton::Click, this, &frmTervana::pressOk);
    // Tab runs down the options, then the amount, then OK.
    setTabOrder(Posao_op_[6], Cifra_);
    setTabOrder(Cifra_, Prihvati_p_);
}

void frmTervana::buildInfoCards()
{
    // The country card.
    CardCells& country = cards_[std::size_t(FieldCardKind::Country)];
    country.card = greyPanel(Podloga_, QStringLiteral("Info_terena"), twipRect(90, 5680, 4215, 2415));
    country.name = cell(country.card, QStringLiteral("Grad_ID"), twipRect(90, 90, 1215, 285), true);
    country.owner = cell(country.card, QStringLiteral("Vlasnik_ID"), twipRect(1560, 90, 300, 300));
    country.mortgage = cell(country.card, QStringLiteral("Hipoteka_ID"), twipRect(1560, 450, 300, 300));
    QGroupBox* costs = frame(country.card, QStringLiteral("Frame2"), twipRect(100, 1030, 1815, 1215));
    QWidget* costCells = cellLayer(costs);
    const std::array<const char*, 3> costCaptions = {"Label2(0)", "Label2(1)", "Label2(2)"};
    const std::array<const char*, 3> costValues = {"Teren_v", "Kuca_v", "Hotel_v"};
    for (std::size_t row = 0; row < 3; ++row) {
        const int y = 360 + 240 * int(row);
        cell(costCells, QString::fromLatin1(costCaptions[row]), twipRect(120, y, 855, 255));
        countryFigures_[row] = cell(costCells, QString::fromLatin1(costValues[row]), twipRect(960, y, 735, 255));
    }
    QGroupBox* rents = frame(country.card, QStringLiteral("Frame3"), twipRect(2000, 80, 2055, 2175));
    QWidget* rentCells = cellLayer(rents);
    const std::array<const char*, 7> rentCaptions = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"};
    const std::array<const char*, 7> rentValues = {"Teren_r", "Grupa_r", "Kuca1_r", "Kuca2_r", "Kuca3_r", "Kuca4_r", "Hotel_r"};
    for (std::size_t row = 0; row < 7; ++row) {
        const int y = 360 + 240 * int(row);
        cell(rentCells, QString::fromLatin1(rentCaptions[row]), twipRect(120, y, 975, 255));
        countryFigures_[3 + row] = cell(rentCells, QString::fromLatin1(rentValues[row]), twipRect(1080, y, 855, 255));
    }

    // The facility card: its figures are the same for every facility.
    CardCells& facility = cards_[std::size_t(FieldCardKind::Facility)];
    facility.card = greyPanel(Podloga_, QStringLiteral("Info_sredstva"), twipRect(90, 5680, 3495, 2415));
    facility.name = cell(facility.card, QStringLiteral("Sredstvo_SR"), twipRect(120, 120, 1575, 285), true);
    facility.owner = cell(facility.card, QStringLiteral("Vlasnik_SR"), twipRect(1800, 120, 300, 300));
    facility.mortgage = cell(facility.card, QStringLiteral("Hipoteka_SR"), twipRect(1800, 480, 300, 300));
    cell(facility.card, QStringLiteral("Label2(3)"), twipRect(2220, 120, 1095, 255));
    cell(facility.card, QStringLiteral("Label2(4)"), twipRect(2820, 480, 495, 255))->setText(QStringLiteral("  200"));
    QWidget* facilityRents =
        cellLayer(frame(facility.card, QStringLiteral("Frame4"), twipRect(120, 905, 2775, 1335)));
    label(facilityRents, QStringLiteral("Label2(5)"), twipRect(120, 300, 2500, 255));
    const std::array<std::pair<int, int>, 4> pairs = {{{6, 10}, {7, 12}, {8, 13}, {9, 14}}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const int x = i < 2 ? 120 : 1440;
        const int y = 630 + 300 * int(i % 2);
        cell(facilityRents, QStringLiteral("Label2(%1)").arg(pairs[i].first), twipRect(x, y, 690, 255));
        cell(facilityRents, QStringLiteral("Label2(%1)").arg(pairs[i].second), twipRect(x + 690, y, 540, 255))
            ->setText(QStringLiteral(" ") + qs(NumberText(kFacilityRents[i])));
    }

    // The utility card.
    CardCells& utility = cards_[std::size_t(FieldCardKind::Utility)];
    utility.card = greyPanel(Podloga_, QStringLiteral("Info_VS"), twipRect(90, 6529, 2535, 1575));
    utility.name = cell(utility.card, QStringLiteral("Naziv_VS"), twipRect(120, 120, 1095, 285), true);
    utility.owner = cell(utility.card, QStringLiteral("Vlasnik_VS"), twipRect(1320, 120, 300, 300));
    utility.mortgage = cell(utility.card, QStringLiteral("Hipoteka_VS"), twipRect(1320, 480, 300, 300));
    cell(utility.card, QStringLiteral("Label2(15)"), twipRect(1874, 120, 495, 255))->setText(QStringLiteral("  150"));
    QLabel* rule = label(utility.card, QStringLiteral("Label11"), twipRect(240, 960, 1935, 495));
    rule->setWordWrap(true);

    for (CardCells& cells : cards_) {
        cells.owner->setAlignment(Qt::AlignCenter);
        cells.mortgage->setAlignment(Qt::AlignCenter);
    }
}

void frmTervana::paintTitleBar()
{
    const QImage& ul = pictures_[QStringLiteral("skin_ul")];
    const QImage& um = pictures_[QStringLiteral("skin_um")];
    const QImage& minPicture = pictures_[QStringLiteral("skin_min")];
    const QImage& closPicture = pictures_[QStringLiteral("skin_clos")];
    const int width = picSkin_->width();
    // At the screen's own resolution, so the caption is as sharp as any label.
    const qreal ratio = devicePixelRatioF();
    QImage bar(picSkin_->size() * ratio, QImage::Format_RGB32);
    bar.setDevicePixelRatio(ratio);
    bar.fill(kSalmon);
    {
        QPainter painter(&bar);
        painter.drawImage(-1, -1, ul);
        painter.drawImage(QRect(ul.width() - 1, 0, width - 2 * ul.width() + 1, ul.height()), um);
        painter.drawImage(width - 2 - ul.width(), -1, ul.mirrored(true, false));
        painter.setFont(tahoma(9.75, true));
        painter.setPen(Qt::black);
        const QFontMetrics metrics(painter.font());
        painter.drawText(ul.width() + 3, 1 + metrics.ascent(), QStringLiteral("Tervana INT"));
        painter.setPen(Qt::white);
        painter.drawText(ul.width() + 4, 2 + metrics.ascent(), QStringLiteral("Tervana INT"));
    }
    picSkin_->setPixmap(QPixmap::fromImage(bar));
    clos_->setPicture(QPixmap::fromImage(closPicture));
    clos_->setGeometry(width - ul.width() - closPicture.width(), 2, closPicture.width(), closPicture.height());
    min_->setPicture(QPixmap::fromImage(minPicture));
    min_->setGeometry(clos_->x() - minPicture.width() - 1, 2, minPicture.width(), minPicture.height());
}

void frmTervana::placeWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Centred across, and a little above the middle so the board clears a taskbar.
    const int top = (area.height() - height()) / 2 - px(390);
    move(area.x() + (area.width() - width()) / 2, area.y() + qMax(0, top));
}

void frmTervana::paintFrame()
{
    const QImage& top = pictures_[QStringLiteral("board_frame_top_bottom")];
    const QImage& left = pictures_[QStringLiteral("board_frame_left")];
    const QImage& right = pictures_[QStringLiteral("board_frame_right")];
    QPainter painter(&picBoard_->picture());
    painter.drawImage(QPoint(1, 1), top, QRect(0, 0, 680, 65));
    painter.drawImage(QPoint(1, 616), top, QRect(0, 65, 680, 65));
    painter.drawImage(QPoint(1, 66), left);
    painter.drawImage(QPoint(617, 66), right);
    // The card picture onto the card fields whose frame leaves an empty square.
    const QImage topCard = top.copy(447, 30, 32, 32);
    painter.drawImage(QPoint(143, 30), topCard);
    painter.drawImage(QPoint(509, 651 - 32), topCard.mirrored(false, true));
    const QImage leftCard = left.copy(28, 198, 32, 32);
    painter.drawImage(QPoint(29, 447), leftCard);
    painter.drawImage(QPoint(653 - 32, 448), leftCard.mirrored(true, false));
    if (state_.Language == kCroatian) {
        const std::array<std::pair<const char*, QPoint>, 4> strips = {{{"board_hr_right", {668, 68}},
                                                                        {"board_hr_bottom", {69, 667}},
                                                                        {"board_hr_left", {3, 75}},
                                                                        {"board_hr_top", {255, 3}}}};
        for (const auto& [name, place] : strips) {
            const QImage strip = KeyedToAlpha(pictures_[QString::fromLatin1(name)], kCroatianKey.rgb());
            painter.drawImage(place, strip);
        }
    }
    picBoard_->markAllChanged();
}

void frmTervana::DrawOwnerMarks()
{
    QPainter painter(&picBoard_->picture());
    for (int i = 1; i <= kFieldCount; ++i) {
        QPoint mark;
        QPoint outward;
        if (i <= 10) {
            mark = {915 * i - 795, 705};
            outward = {0, -285};
        } else if (i <= 20) {
            mark = {9255, 915 * i - 9960 - (i == 13 ? 15 : 0)};
            outward = {285, 0};
        } else if (i <= 30) {
            mark = {29100 - 915 * i, 9255};
            outward = {0, 285};
        } else {
            mark = {735, 38220 - 915 * i};
            outward = {-285, 0};
        }
        int owner = state_.Owner(i);
        if (owner == kOffered)
            owner = kBank;
        if (owner < kOffered)
            painter.drawImage(px(mark.x()), px(mark.y()), pictures_[QStringLiteral("owner_%1").arg(owner)]);
        const int mortgaged = state_.Mortgaged(i);
        if (mortgaged > 1)
            continue;
        const QPoint at = mark + outward;
        painter.drawImage(px(at.x()), px(at.y()), pictures_[QStringLiteral("mortgage_%1").arg(mortgaged)]);
    }
    // The marks lie all round the board.
    picBoard_->markAllChanged();
}

void frmTervana::DrawBuildings(int field)
{
    if (field < 1 || field > kFieldCount || Group(field) < 1 || Group(field) > 8)
        return;
    const int n = state_.Buildings(field);
    const bool across = field <= 10 || (field > 20 && field <= 30);
    QRect strip;
    if (field <= 10)
        strip = twipRect(915 * field - 495, 405, 555, 120);
    else if (field <= 20)
        strip = twipRect(9690, 915 * field - 9675, 120, 555);
    else if (field <= 30)
        strip = twipRect(28485 - 915 * field, 9675, 555, 120);
    else
        strip = twipRect(450, 37620 - 915 * field, 120, 555);
    const QImage& source = pictures_[across ? QStringLiteral("buildings_h") : QStringLiteral("buildings_v")];
    QPainter painter(&picBoard_->picture());
    if (n <= 0 || n > 5) {
        painter.fillRect(strip, QColor(pictures_[QStringLiteral("buildings_h")].pixel(0, 0)));
    } else {
        const QPoint from = across ? QPoint(0, px(150 * (n - 1))) : QPoint(px(150 * (n - 1)), 0);
        painter.drawImage(strip.topLeft(), source, QRect(from, strip.size()));
    }
    painter.end();
    picBoard_->markChanged(strip);
}

void frmTervana::PlaceToken(int player, int x, int y)
{
    if (player < 1 || player > 4)
        return;
    Igracx_[std::size_t(player - 1)]->move(px(x - kTokenDrawOffset.x), px(y - kTokenDrawOffset.y));
}

void frmTervana::ShowPlayControls(bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{cmdNewGame_, cmdHelp_, cmdRoll_, cmdNext_, Slika_tekuceg_,
                                                           Ime_tekuceg_, Prva_kocka_, Druga_kocka_, Shape3_})
        widget->setVisible(visible);
}

void frmTervana::newGame()
{
    moveLoop_.stop();
    state_.moveTimerArmed = false;
    setup_.newGame();
    showMessage({});
    zatvok_->hide();
    picHelp_->show();
    for (int i = 1; i <= 4; ++i) {
        const QPixmap token = QPixmap::fromImage(pictures_[QStringLiteral("token_%1").arg(i)]);
        Slicica_[std::size_t(i)]->setPixmap(token);
        Picture1_[std::size_t(i)]->setPicture(token);
        Igracx_[std::size_t(i - 1)]->hide();
        Picture1_[std::size_t(i)]->hide();
        Picture1_[std::size_t(i)]->SetEnabled(false);
        Slicica_[std::size_t(i)]->hide();
        Ime_ID_[std::size_t(i)]->hide();
    }
    closeBusinessMenu();
    cmdStartGame_->hide();
    Poruke_->hide();
    Tekst_poruke_->hide();
    clearDice();
    // Only the first game after the window opens offers two players; later ones keep the choice.
    if (loading_)
        Odabir_[2]->setChecked(true);
    ShowPlayControls(false);
    Picture3_->show();
    Picture3_->raise();
    hideFieldCards();
    for (int p = 1; p <= 4; ++p)
        PlaceToken(p, SpotX(p, 1), SpotY(p, 1));
    DrawOwnerMarks();
    for (int f = 2; f <= kFieldCount; ++f)
        DrawBuildings(f);
    choosePlayers(state_.PlayerCount);
}

void frmTervana::choosePlayers(int count)
{
    setup_.choosePlayerCount(count);
    if (QAbstractButton* option = playerChoice_->button(state_.PlayerCount))
        option->setChecked(true);
    cmdStartGame_->show();
    for (int i = 1; i <= 4; ++i) {
        Slicica_[std::size_t(i)]->setVisible(i <= state_.PlayerCount);
        Ime_ID_[std::size_t(i)]->setVisible(i <= state_.PlayerCount);
    }
}

void frmTervana::startGame()
{
    // The option checked now decides, whatever did (or did not) announce it.
    choosePlayers(playerChoice_->checkedId());
    Picture3_->hide();
    picHelp_->hide();
    zatvok_->show();
    std::array<std::string, kMaxPlayers> names;
    for (int i = 1; i <= 4; ++i)
        names[std::size_t(i - 1)] = Ime_ID_[std::size_t(i)]->text().toStdString();
    setup_.startGame(names);
    for (int i = 1; i <= state_.PlayerCount; ++i) {
        showJailMark(i, {});
        Picture1_[std::size_t(i)]->show();
    }
    ShowPlayControls(true);
    showCurrentPlayer(1, state_.playerName(1));
    showTurnButton(TurnButton::Roll);
    for (int i = 1; i <= state_.PlayerCount; ++i) {
        Igracx_[std::size_t(i - 1)]->show();
        Igracx_[std::size_t(i - 1)]->raise();
    }
    Poruke_->show();
    Tekst_poruke_->show();
}

void frmTervana::selectLanguage(int language)
{
    state_.Language = language == kCroatian ? kCroatian : kEnglish;
    if (state_.NameEditState != 2 && loading_) {
        for (int i = 1; i <= 4; ++i)
            Ime_ID_[std::size_t(i)]->setText(qs(DefaultPlayerName(i, state_.Language)));
    }
    applyTexts();
    paintFrame();
    // The frame repaint covers the marks; put them back so the board stays true.
    if (!loading_) {
        DrawOwnerMarks();
        for (int f = 2; f <= kFieldCount; ++f)
            DrawBuildings(f);
    }
    settings_->writeText(QStringLiteral("LangM"), QString::number(state_.Language));
}

void frmTervana::applyTexts()
{
    const int language = state_.Language;
    for (int p = 1; p <= 4; ++p) {
        Picture1_[std::size_t(p)]->setT1(qs(text("t1", language)));
        Picture1_[std::size_t(p)]->setT2(qs(text("t2", language)));
        Picture1_[std::size_t(p)]->setT3(qs(text("t3", language)));
    }
    for (const ControlText& entry : kControlTexts) {
        const QString name = qs(entry.control);
        const QString caption = qs(entry.in(language));
        for (QObject* object : findChildren<QObject*>(name)) {
            if (auto* button = qobject_cast<ctrl_SkinableButton*>(object))
                button->setCaption(caption);
            else if (auto* plain = qobject_cast<QAbstractButton*>(object))
                plain->setText(caption);
            else if (auto* text = qobject_cast<QLabel*>(object))
                text->setText(caption);
            else if (auto* box = qobject_cast<QGroupBox*>(object))
                box->setTitle(caption);
        }
    }
    Posao_podloga_->setAccessibleName(qs(text("t1", language)));
    for (int p = 1; p <= 4; ++p)
        Igracx_[std::size_t(p - 1)]->setAccessibleName(qs(TokenName(p, language)));
    for (const auto& [field, flag] : Zastava_) {
        flag->setToolTip(qs(FieldName(field, language)));
        flag->setAccessibleName(qs(FieldName(field, language)).trimmed());
    }
}

const QImage& frmTervana::boardPicture() const { return picBoard_->image(); }

void frmTervana::closeEvent(QCloseEvent* event)
{
    // Closing the board ends the program at once: nothing to ask, nothing to save.
    event->accept();
    moveLoop_.stop();
    QCoreApplication::exit(0);
}

bool frmTervana::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == picSkin_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                                || type == QEvent::MouseMove)) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (type == QEvent::MouseButtonPress && button == Qt::LeftButton) {
            dragging_ = true;
        } else if (type == QEvent::MouseMove && dragging_) {
            // The window manager moves the window with the mouse from here on.
            if (QWindow* window = windowHandle())
                window->startSystemMove();
            dragging_ = false;
        } else if (type == QEvent::MouseButtonRelease) {
            dragging_ = false;
        }
        return false;
    }
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == Cifra_)
            return filterAmountKey(key);
        for (const auto& [field, flag] : Zastava_) {
            if (watched != flag)
                continue;
            if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up) {
                focusNeighbourFlag(field, -1);
                return true;
            }
            if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down) {
                focusNeighbourFlag(field, +1);
                return true;
            }
        }
    }
    if (type == QEvent::FocusIn) {
        for (QLineEdit* box : Ime_ID_)
            if (box && watched == box)
                setup_.nameBoxFocused();
    }
    return QWidget::eventFilter(watched, event);
}

// Drops every typed character but digits and backspace; keys that type nothing
// (Tab, arrows, Delete, Home, End) keep their usual meaning.
bool frmTervana::filterAmountKey(QKeyEvent* event) const
{
    if (event->matches(QKeySequence::Paste))
        return true;
    const QString typed = event->text();
    if (typed.isEmpty() || event->key() == Qt::Key_Backspace)
        return false;
    const QChar character = typed.front();
    if (!character.isPrint())
        return false;
    return !BusinessMenu::AmountCharacterAccepted(character.unicode());
}

// The arrow keys walk the flags in field order, round the board.
void frmTervana::focusNeighbourFlag(int field, int direction)
{
    auto at = Zastava_.find(field);
    if (at == Zastava_.end())
        return;
    if (direction > 0) {
        ++at;
        if (at == Zastava_.end())
            at = Zastava_.begin();
    } else {
        if (at == Zastava_.begin())
            at = Zastava_.end();
        --at;
    }
    at->second->setFocus(Qt::TabFocusReason);
}

void frmTervana::pressOk()
{
    const int chosen = businessChoice_->checkedId();
    business_->Ok(chosen < 0 ? NoBusiness : chosen, Cifra_->text().toStdString());
}

// --- what the rules report ---------------------------------------------------

void frmTervana::showMessage(const std::string& text) { Tekst_poruke_->setText(qs(text)); }

void frmTervana::beep() { QApplication::beep(); }

void frmTervana::showCapital(int player, const std::string& capitalText)
{
    if (player >= 1 && player <= 4)
        Picture1_[std::size_t(player)]->setKapital_ll(qs(capitalText));
}

void frmTervana::showPlayerName(int player, const std::string& name)
{
    if (player >= 1 && player <= 4)
        Picture1_[std::size_t(player)]->setImee(qs(name));
}

void frmTervana::openBusinessMenu(int player) { business_->OpenBusinessMenu(player); }

void frmTervana::closeBusinessMenu() { Posao_podloga_->hide(); }

void frmTervana::showBusinessMenu(const BusinessMenuContent& content)
{
    if (content.player >= 1 && content.player <= 4)
        Vlasnik_p_->setPixmap(playerPicture(content.player));
    // The picture stands for the player whose menu it is.
    Vlasnik_p_->setAccessibleName(qs(content.name).trimmed());
    Ime_l_->setText(qs(content.name));
    Gotovina_l_->setText(qs(content.cash));
    Dug_l_->setText(qs(content.debt));
    Odabir_terena_->setText(qs(content.selectedField));
    Posao_op_[BuyProperty]->setText(qs(content.buyCaption));
    // An exclusive group keeps one option checked; let go of it to clear them all.
    businessChoice_->setExclusive(false);
    for (int n = 1; n <= kBusinessCount; ++n) {
        Posao_op_[std::size_t(n)]->setChecked(false);
        Posao_op_[std::size_t(n)]->setEnabled(content.offered[std::size_t(n)]);
    }
    businessChoice_->setExclusive(true);
    showAmount({});
    Posao_podloga_->show();
}

void frmTervana::showAmount(const AmountBox& box)
{
    Cifra_->setText(qs(box.text));
    Cifra_->setEnabled(box.editable);
    Cifra_->setVisible(box.visible);
}

bool frmTervana::classicRules() const { return pravila_->isChecked(); }

void frmTervana::hideFieldCards()
{
    for (CardCells& cells : cards_)
        cells.card->hide();
}

void frmTervana::showFieldCard(const FieldCard& card)
{
    CardCells& cells = cards_[std::size_t(card.kind)];
    cells.name->setText(qs(card.name));
    cells.card->setAccessibleName(qs(card.name).trimmed());
    const int owner = card.ownerMark >= 1 && card.ownerMark <= 4 ? card.ownerMark : 0;
    cells.owner->setPixmap(QPixmap::fromImage(pictures_[QStringLiteral("owner_%1").arg(owner)]));
    const int mortgage = card.mortgageMark == 1 ? 1 : 0;
    cells.mortgage->setPixmap(QPixmap::fromImage(pictures_[QStringLiteral("mortgage_%1").arg(mortgage)]));
    // The marks are pictures; tools that read the screen get them as words.
    const bool croatian = state_.Language == kCroatian;
    cells.owner->setAccessibleName(croatian ? QStringLiteral("Vlasnik") : QStringLiteral("Owner"));
    cells.owner->setAccessibleDescription(owner > 0 ? Picture1_[std::size_t(owner)]->Imee().trimmed() : QString());
    cells.mortgage->setAccessibleName(croatian ? QStringLiteral("Hipoteka") : QStringLiteral("Mortgage"));
    cells.mortgage->setAccessibleDescription(mortgage == 1 ? QStringLiteral("H") : QString());
    if (card.kind == FieldCardKind::Country) {
        for (std::size_t i = 0; i < countryFigures_.size(); ++i)
            countryFigures_[i]->setText(qs(card.figures[i]));
    }
    cells.card->show();
}

// The player's token picture from his panel, its magenta corners see-through.
QPixmap frmTervana::playerPicture(int player) const
{
    return QPixmap::fromImage(KeyedToAlpha(Picture1_[std::size_t(player)]->Picture().toImage()));
}

void frmTervana::hideToken(int player)
{
    if (player >= 1 && player <= 4)
        Igracx_[std::size_t(player - 1)]->hide();
}

void frmTervana::showDice(int first, int second)
{
    Prva_kocka_->setPixmap(QPixmap::fromImage(pictures_[QStringLiteral("dice_%1").arg(first)]));
    Druga_kocka_->setPixmap(QPixmap::fromImage(pictures_[QStringLiteral("dice_%1").arg(second)]));
    Prva_kocka_->setAccessibleName(QString::number(first));
    Druga_kocka_->setAccessibleName(QString::number(second));
}

void frmTervana::clearDice()
{
    Prva_kocka_->clear();
    Druga_kocka_->clear();
}

void frmTervana::showCurrentPlayer(int player, const std::string& name)
{
    if (player < 1 || player > 4)
        return;
    Slika_tekuceg_->setPixmap(playerPicture(player));
    Ime_tekuceg_->setText(qs(name));
}

void frmTervana::showTurnButton(TurnButton button)
{
    cmdRoll_->setVisible(button == TurnButton::Roll);
    cmdNext_->setVisible(button == TurnButton::Next);
}

void frmTervana::enableButtons(bool enabled)
{
    for (ctrl_SkinableButton* button : {cmdNewGame_, cmdHelp_, cmdRoll_, cmdNext_})
        button->SetEnabled(enabled);
}

void frmTervana::enablePanel(int player, bool enabled)
{
    if (player >= 1 && player <= 4)
        Picture1_[std::size_t(player)]->SetEnabled(enabled);
}

void frmTervana::showJailMark(int player, const std::string& text)
{
    if (player >= 1 && player <= 4)
        Picture1_[std::size_t(player)]->setJaile(qs(text));
}

void frmTervana::armMoveTimer()
{
    moveRearmed_ = true;
    moveLoop_.start(25, 1, [this](int) { moveFrame(); }, 50);
}

void frmTervana::moveFrame()
{
    moveRearmed_ = false;
    const bool moving = turns_->moveFrame() == MoveFrameResult::Moving;
    // A landing may have queued the next move from inside this frame; keep it.
    if (!moving && !moveRearmed_)
        moveLoop_.stop();
}

} // namespace vandrel::board
