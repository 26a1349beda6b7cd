/*
 * Fills a read-only overview table once, in the constructor, from a list of replaced values. The
 * list is copied and sorted, and each record is split at its line break into the last two columns.
 * The caller's list is not referred to afterwards.
 */
#include "ui/CUiVLExpReportDlg.h"

#include "platform/StringTable.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kVlPracovnik = 5676;
constexpr int kVlPuvodni = 5677;
constexpr int kVlNahrazeno = 5678;

} // namespace

CUiVLExpReportDlg::CUiVLExpReportDlg(const std::vector<std::pair<QString, QString>>& nahrady,
                                     QWidget* parent)
    : QDialog(parent), m_seznam(new QTreeWidget)
{
    setWindowTitle(QStringLiteral("Výsledek exportu výplatních lístků"));
    setObjectName(QString::number(kIdd));
    auto* text = new QLabel(QStringLiteral("Některé údaje na výplatních lístcích nemohly být "
                                           "zobrazeny v plné délce a byly nahrazeny znaky "
                                           "uvedenými v tabulce:"));
    text->setWordWrap(true);
    m_seznam->setObjectName(QString::number(kIdcSeznam));
    m_seznam->setRootIsDecorated(false);
    m_seznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_seznam->setHeaderLabels(
        {platform::tr(kVlPracovnik), platform::tr(kVlPuvodni), platform::tr(kVlNahrazeno)});
    m_seznam->header()->resizeSection(0, 179);
    m_seznam->header()->resizeSection(1, 100);
    m_seznam->header()->resizeSection(2, 100);
    // By employee, an employee's values in the order they were met.
    std::vector<std::pair<QString, QString>> serazene = nahrady;
    // The sort must be stable to keep one employee's values in recording order: B1, A1, B2 becomes
    // A1, B1, B2. The comparison goes by character codes and not by Czech rules, so "Č" comes
    // after "Z".
    std::stable_sort(serazene.begin(), serazene.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A record "value\nreplacement" gives part 0 to the second column and part 1 to the third;
    // without a line break the third stays empty.
    for (const auto& [pracovnik, zaznam] : serazene)
        m_seznam->addTopLevelItem(
            new QTreeWidgetItem({pracovnik, zaznam.section(QLatin1Char('\n'), 0, 0),
                                 zaznam.section(QLatin1Char('\n'), 1, 1)}));

    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok);
    tlacitka->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The label, the list and the buttons were made without a parent; the layout hands them to the
    // dialog, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_seznam);
    layout->addWidget(tlacitka);
}
