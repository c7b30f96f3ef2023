/*
 * Lays out and runs the record panel: a label, a name box and an OK button on one or two rows
 * chosen by width, plus a best-result line placed separately. gameEnded submits the result to the
 * record book at once and keeps the returned entry. confirm renames that entry with the typed
 * name, while Esc or dismiss leave it under the suggested name. An entry being held is what lets
 * OK and Return act; finish clears it and gives focus back to the widget that had it before the
 * panel showed.
 */
#include "RecordPanel.h"

#include "Stage.h"
#include "StageLabel.h"
#include "ctrl_SkinableButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace vandrel {

namespace {

constexpr int kOneRowWidth = 240;
constexpr int kButtonWidth = 40;
const QColor kRecordColour(192, 0, 0);

} // namespace

RecordPanel::RecordPanel(Stage* stage, int game, const QRect& place, QWidget* parent)
    : QWidget(parent ? parent : stage), stage_(stage), game_(game)
{
    setObjectName(QStringLiteral("fraRecord"));
    stage_->place(this, place);
    const int width = place.width();
    // For example, at width 300 (one row) the label is 154 wide at y 4, the name box starts at x
    // 156 and OK at x 260. At width 200 the label spans the top, the name box is 156 wide at y 18,
    // and OK sits at x 160, y 17.
    const bool oneRow = width >= kOneRowWidth;
    const QFont bold = makeFont(QStringLiteral("Tahoma"), 8.25, true);

    lblRecord_ = makeLabel(stage_, QStringLiteral("lblRecord"),
                           oneRow ? QRect(0, 4, width - 146, 17) : QRect(0, 0, width, 17), kRecordColour, bold,
                           Qt::AlignLeft, this);
    lblRecord_->setWordWrap(false);

    txtName_ = new QLineEdit(this);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setAccessibleName(QStringLiteral("Your name"));
    txtName_->setMaxLength(kRecordNameLength);
    txtName_->setFont(makeFont(QStringLiteral("Tahoma"), 8.25, false));
    // The filter catches Return and Esc before the line edit handles them.
    txtName_->installEventFilter(this);
    stage_->place(txtName_, oneRow ? QRect(width - 144, 1, 100, 22)
                                   : QRect(0, 18, width - kButtonWidth - 4, 22));

    cmdOK_ = makeButton(stage_, QStringLiteral("cmdRecordOK"), QStringLiteral("OK"),
                        QRect(width - kButtonWidth, oneRow ? 0 : 17, kButtonWidth, 24), this);
    connect(cmdOK_, &ctrl_SkinableButton::Click, this, &RecordPanel::confirm);
    // The panel starts hidden; only gameEnded shows it.
    hide();
}

void RecordPanel::placeBestLine(QWidget* parent, const QRect& place, const QColor& colour)
{
    // The line has its own parent, so it shows and hides apart from the panel; it stays hidden
    // until showBest.
    lblBest_ = makeLabel(stage_, QStringLiteral("lblBest"), place, colour,
                         makeFont(QStringLiteral("Tahoma"), 8.25, true), Qt::AlignLeft, parent);
    lblBest_->setWordWrap(false);
    lblBest_->hide();
}

void RecordPanel::showBest(int skill)
{
    // Before placeBestLine runs, there is no line to fill.
    if (!lblBest_)
        return;
    // The book is reloaded before every read, and the table's front record is shown as the best.
    Records().reload();
    const RecordTable& table = Records().table(game_, skill);
    if (table.empty()) {
        lblBest_->hide();
        return;
    }
    const Record& best = table.records().front();
    const QString text = QStringLiteral("Best: %1 by %2").arg(recordResultText(game_, best), best.name);
    // The text is set only when it changes.
    if (lblBest_->text() != text)
        lblBest_->setText(text);
    lblBest_->show();
}

void RecordPanel::hideBest()
{
    if (lblBest_)
        lblBest_->hide();
}

bool RecordPanel::gameEnded(int skill, Record result)
{
    hideBest();
    skill_ = skill;
    entry_ = Records().submit(game_, skill, std::move(result));
    // If no place is earned, the panel is hidden and the kept entry is empty, so OK and Return do
    // nothing.
    if (!entry_) {
        hide();
        return false;
    }
    lblRecord_->setText(QStringLiteral("New record! %1 place").arg(placeText(entry_->place)));
    txtName_->setText(Records().suggestedName());
    // The focus is saved before the name box takes it; being a QPointer, it reads as null if that
    // widget is deleted.
    focusBefore_ = window()->focusWidget();
    show();
    txtName_->setFocus();
    txtName_->selectAll();
    return true;
}

void RecordPanel::dismiss()
{
    entry_.reset();
    hide();
}

void RecordPanel::confirm()
{
    // Return or OK after the panel is hidden or finished does nothing.
    if (!isVisible() || !entry_)
        return;
    Records().rename(game_, skill_, entry_->id, txtName_->text());
    finish();
}

void RecordPanel::finish()
{
    entry_.reset();
    // Focus is handed back only if it was inside the panel, and only to a widget still visible, so
    // hiding never pulls focus from elsewhere.
    const bool hadFocus = isAncestorOf(window()->focusWidget());
    hide();
    if (hadFocus && focusBefore_ && focusBefore_->isVisible())
        focusBefore_->setFocus();
}

bool RecordPanel::eventFilter(QObject* watched, QEvent* event)
{
    // All other keys reach the name box as usual.
    if (watched == txtName_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            confirm();
            return true;
        }
        if (key == Qt::Key_Escape) {
            // Auto-repeated Esc presses are consumed without acting, so only the first press
            // finishes.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                finish();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vandrel
