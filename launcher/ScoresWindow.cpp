/*
 * Builds the best-scores dialog: a tab for each of the three skills, each holding a table filled
 * from the record book right after a reload. A row shows a mark cell, the place, the name, the
 * result, the speed for Driving only, and the local date. The row that newestOf picks for the
 * suggested player name is set in bold and marked with kMark, and its index is kept in marked_ for
 * markedRow.
 */
#include "ScoresWindow.h"

#include "RecordBook.h"
#include "ctrl_SkinableButton.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vandrel {

namespace {

const QColor kBackground(255, 255, 192);
const std::array<QString, 3> kSkillNames = {QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard")};

// Zumpel shows "Time", Bounzo "Result" and every other game "Score"; Driving adds "Speed" before
// the date. These headers must match, column for column, the cells fill builds.
QStringList columnsOf(int game)
{
    QStringList columns = {QString(), QStringLiteral("Place"), QStringLiteral("Name")};
    if (game == kZumpelRecords)
        columns << QStringLiteral("Time");
    else if (game == kBounzoRecords)
        columns << QStringLiteral("Result");
    else
        columns << QStringLiteral("Score");
    if (game == kDrivingRecords)
        columns << QStringLiteral("Speed");
    columns << QStringLiteral("Date");
    return columns;
}

} // namespace

ScoresWindow::ScoresWindow(int game, const QString& gameName, int skill, QWidget* parent)
    : QDialog(parent), game_(game)
{
    setObjectName(QStringLiteral("frmScores"));
    setWindowTitle(QStringLiteral("Best scores - %1").arg(gameName));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabSkill"));
    layout->addWidget(tabs_);

    // Reloading first makes the tables show the record file as it is when the dialog opens, not as
    // this process last read it.
    Records().reload();
    for (int s = 0; s < 3; ++s) {
        auto* table = new QTableWidget(tabs_);
        table->setObjectName(QStringLiteral("tblScores(%1)").arg(s));
        table->setAccessibleName(QStringLiteral("%1 best scores, %2").arg(gameName, kSkillNames[std::size_t(s)]));
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->verticalHeader()->hide();
        table->setWordWrap(false);
        tables_[std::size_t(s)] = table;
        fill(s);
        tabs_->addTab(table, kSkillNames[std::size_t(s)]);
    }
    // A skill outside 0 to 2 opens the middle ("Medium") tab.
    tabs_->setCurrentIndex(skill >= 0 && skill < 3 ? skill : 1);

    cmdClose_ = new ctrl_SkinableButton(this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setCaption(QStringLiteral("Close"));
    cmdClose_->setFixedSize(97, 24);
    connect(cmdClose_, &ctrl_SkinableButton::Click, this, &QDialog::reject);
    layout->addWidget(cmdClose_, 0, Qt::AlignRight);
    // Driving's extra Speed column needs the wider window.
    resize(game == kDrivingRecords ? 470 : 420, 330);
}

void ScoresWindow::fill(int skill)
{
    QTableWidget* table = tables_[std::size_t(skill)];
    const QStringList columns = columnsOf(game_);
    table->setColumnCount(int(columns.size()));
    table->setHorizontalHeaderLabels(columns);
    const RecordTable& records = Records().table(game_, skill);
    table->setRowCount(int(records.records().size()));
    // The newest record of the suggested player name. Its index is compared with each row below,
    // so a value matching no row leaves every row unmarked.
    const int marked = records.newestOf(Records().suggestedName());
    marked_[std::size_t(skill)] = marked;
    for (int row = 0; row < int(records.records().size()); ++row) {
        const Record& record = records.records()[std::size_t(row)];
        QStringList cells = {row == marked ? QString::fromUtf8(kMark) : QString(), QString::number(row + 1),
                             record.name, recordResultText(game_, record)};
        if (game_ == kDrivingRecords)
            cells << QString::number(record.speed);
        // Dates are shown in local time to the minute.
        cells << record.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (row == marked) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                if (column == 0)
                    item->setData(Qt::AccessibleTextRole, QStringLiteral("your newest record"));
            }
            table->setItem(row, column, item);
        }
    }
    // Columns are first sized to their contents; the last one, the date, then stretches to fill
    // what width remains.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
}

} // namespace vandrel
