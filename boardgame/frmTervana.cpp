#include "frmTervana.h"

#include "AppGlobals.h"
#include "BoardTexts.h"
#include "Dio.h"
#include "FieldNames.h"
#include "FlagPlaces.h"
#include "Igrac.h"
#include "LauncherSettings.h"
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
    button->setGeometry(place);
    if (!caption.isEmpty())
        button->setCaption(caption);
    return button;
}

} // namespace

frmTervana::frmTervana(std::unique_ptr<LauncherSettings> settings, Random* random, QWidget* parent)
    : QWidget(parent),
      random_(random ? *random : ownRandom_),
      settings_(settings ? std::move(settings) : std::make_unique<LauncherSettings>()),
      state_(*this),
      setup_(state_, random_),
      turns_(std::make_unique<TurnEngine>(state_, *this, random_))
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
    board_ = QImage(kWindowPixels, kWindowPixels, QImage::Format_RGB32);
    board_.fill(kWindowGrey);

    buildCentre();
    buildSetupDialog();
    buildHelp();
    buildPlayers();
    buildFlags();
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
    min_ = label(picSkin_, QStringLiteral("min"), {});
    min_->setAccessibleName(QStringLiteral("Minimise"));
    min_->installEventFilter(this);
    clos_ = label(picSkin_, QStringLiteral("clos"), {});
    clos_->setAccessibleName(QStringLiteral("Close"));
    clos_->installEventFilter(this);

    cmdNewGame_ = skinButton(Podloga_, QStringLiteral("cmdNewGame"), twipRect(240, 840, 1095, 360));
    cmdHelp_ = skinButton(Podloga_, QStringLiteral("cmdHelp"), twipRect(1440, 840, 975, 360));
    Shape3_ = roundedFrame(Podloga_, QStringLiteral("Shape3"), twipRect(90, 690, 2475, 2115), QColor(192, 192, 192));
    Shape3_->lower();
    Slika_tekuceg_ = label(Podloga_, QStringLiteral("Slika_tekuceg"), twipRect(465, 1395, 300, 300));
    Slika_tekuceg_->setFrameShape(QFrame::Box);
    Slika_tekuceg_->setAlignment(Qt::AlignCenter);
    Slika_tekuceg_->setAccessibleName(QStringLiteral("Current player"));
    Ime_tekuceg_ = label(Podloga_, QStringLiteral("Ime_tekuceg"), twipRect(855, 1410, 1335, 255), tahoma(8.25, true));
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
    connect(playerChoice_, &QButtonGroup::idClicked, this, &frmTervana::choosePlayers);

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
        token->setAccessibleName(QStringLiteral("Player %1's token").arg(p));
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
        auto* flag = label(this, QStringLiteral("Zastava(%1)").arg(f), {place.x, place.y, place.width, place.height});
        flag->setPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/assets/flag_%1.png").arg(f))));
        flag->setCursor(Qt::PointingHandCursor);
        flag->installEventFilter(this);
        Zastava_[f] = flag;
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
    clos_->setPixmap(QPixmap::fromImage(closPicture));
    clos_->setGeometry(width - ul.width() - closPicture.width(), 2, closPicture.width(), closPicture.height());
    min_->setPixmap(QPixmap::fromImage(minPicture));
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
    QPainter painter(&board_);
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
    update();
}

void frmTervana::DrawOwnerMarks()
{
    QPainter painter(&board_);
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
    update();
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
    QPainter painter(&board_);
    if (n <= 0 || n > 5) {
        painter.fillRect(strip, QColor(pictures_[QStringLiteral("buildings_h")].pixel(0, 0)));
    } else {
        const QPoint from = across ? QPoint(0, px(150 * (n - 1))) : QPoint(px(150 * (n - 1)), 0);
        painter.drawImage(strip.topLeft(), source, QRect(from, strip.size()));
    }
    update(strip);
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
        }
    }
    for (const auto& [field, flag] : Zastava_) {
        flag->setToolTip(qs(FieldName(field, language)));
        flag->setAccessibleName(qs(FieldName(field, language)).trimmed());
    }
}

void frmTervana::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, board_);
}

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
    const bool isMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseMove;
    const Qt::MouseButton button = isMouse ? static_cast<QMouseEvent*>(event)->button() : Qt::NoButton;
    if (watched == picSkin_ && isMouse) {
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
    if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton) {
        if (watched == min_) {
            showMinimized();
            return true;
        }
        if (watched == clos_) {
            close();
            return true;
        }
    }
    if (type == QEvent::MouseButtonPress && button == Qt::LeftButton) {
        for (const auto& [field, flag] : Zastava_) {
            if (watched == flag) {
                // Picking a field needs an open business menu; without one it only beeps.
                beep();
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

void frmTervana::openBusinessMenu(int) { beep(); }

void frmTervana::closeBusinessMenu() {}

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
    Slika_tekuceg_->setPixmap(Picture1_[std::size_t(player)]->Picture());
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

void frmTervana::placeToken(int player, int x, int y) { PlaceToken(player, x, y); }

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
