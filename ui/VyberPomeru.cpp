/*
 * Fills a checkable tree from a CAoPomeryVyber and a combo box with periods, and turns the user's
 * choice back into values. The widgets themselves hold the state: a tree row carries its cisloPp
 * as user data of column 0, which GetZaskrtnutePomery collects, and a combo item carries a period
 * code, which GetObdobiPolozky decodes. PripravitSeznamPomeru sets up the columns that
 * NaplnitSeznamPomeru then fills.
 */
#include "ui/VyberPomeru.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPomeryVyber.h"
#include "platform/StringTable.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

namespace {
constexpr int kVyberPrvniMesic = 5246;   // "Leden", the other months follow
constexpr int kVyberNeniVybrano = 16012; // "Není vybrané období!"
constexpr int kVyberSloupce = 5755;      // "Název", "Začátek", "Konec", "Druh PPV"
} // namespace

void PripravitSeznamPomeru(QTreeWidget* seznam)
{
    seznam->setColumnCount(4);
    QStringList nadpisy;
    for (int i = 0; i < 4; ++i)
        nadpisy << platform::tr(kVyberSloupce + i);
    seznam->setHeaderLabels(nadpisy);
    seznam->setRootIsDecorated(false);
    seznam->setAllColumnsShowFocus(true);
    const int sirky[] = {179, 100, 100, 150};
    for (int i = 0; i < 4; ++i)
        seznam->header()->resizeSection(i, sirky[i]);
}

void NaplnitSeznamPomeru(QTreeWidget* seznam, const CAoPomeryVyber* pomery, bool budouci,
                         const CAoObdobi& pocatecniDo)
{
    // Clearing comes before the null test, so a missing source leaves an empty list rather than
    // the old rows.
    seznam->clear();
    if (!pomery)
        return;
    for (const auto& [klic, text] : pomery->GetPomery()) {
        // Unless future ones are wanted, a row whose start falls in a period after pocatecniDo is
        // left out; one without a valid start date stays.
        if (!budouci && klic.datumOd.GetStatus() == COleDateTime::valid &&
            GetObdobiDatumu(klic.datumOd).IsAfter(pocatecniDo))
            continue;
        auto* radek = new QTreeWidgetItem(seznam);
        // The text holds the columns separated by newlines; a missing part yields an empty cell.
        for (int i = 0; i < 4; ++i)
            radek->setText(i, text.section(u'\n', i, i));
        radek->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        radek->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        radek->setData(0, Qt::UserRole, klic.cisloPp);
        // Setting a state is also what makes the check box appear.
        radek->setCheckState(0, Qt::Checked);
    }
}

void PripojitTlacitkaPomeru(QDialog* dialog, QPushButton* oznacVse, QPushButton* zrusVyber,
                            QTreeWidget* seznam, bool sPomery)
{
    for (QPushButton* tlacitko : {oznacVse, zrusVyber}) {
        const Qt::CheckState stav = tlacitko == oznacVse ? Qt::Checked : Qt::Unchecked;
        QObject::connect(tlacitko, &QPushButton::clicked, dialog, [seznam, stav, sPomery] {
            // With sPomery false the loop ends at once, so a click changes nothing.
            for (int i = 0; sPomery && i < seznam->topLevelItemCount(); ++i)
                seznam->topLevelItem(i)->setCheckState(0, stav);
        });
    }
    for (QWidget* w : {static_cast<QWidget*>(seznam), static_cast<QWidget*>(oznacVse),
                       static_cast<QWidget*>(zrusVyber)}) {
        w->setVisible(sPomery);
        w->setEnabled(sPomery);
    }
}

std::set<quint16> GetZaskrtnutePomery(const QTreeWidget* seznam)
{
    std::set<quint16> vybrane;
    for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* radek = seznam->topLevelItem(i);
        if (radek->checkState(0) == Qt::Checked)
            vybrane.insert(static_cast<quint16>(radek->data(0, Qt::UserRole).toUInt()));
    }
    return vybrane;
}

void NaplnitComboObdobi(QComboBox* combo, const std::vector<CAoObdobi>& nabidka)
{
    // Month texts have consecutive ids, so mesic 3 takes 5246 + 3 - 1 = 5248.
    combo->clear();
    for (const CAoObdobi& o : nabidka)
        combo->addItem(
            QStringLiteral("%1 %2").arg(o.rok).arg(platform::tr(kVyberPrvniMesic + o.mesic - 1)),
            GetObdobiKod(o));
}

// Splits a code into month and years since 2000: 2403 gives month 3 of 2024. An invalid variant,
// as a combo box without a current item returns, gives a default period.
CAoObdobi GetObdobiPolozky(const QVariant& kod)
{
    if (!kod.isValid())
        return {};
    const int hodnota = kod.toInt();
    return CAoObdobi(static_cast<quint8>(hodnota % 100),
                     static_cast<quint16>(hodnota / 100 + 2000));
}

bool OveritVybraneObdobi(QDialog* dialog, const CAoObdobi& od, const CAoObdobi& po,
                         QComboBox* comboOd)
{
    // The month range alone decides; the year and the order of the two periods play no part.
    const auto platny = [](const CAoObdobi& o) { return o.mesic >= 1 && o.mesic <= 12; };
    if (platny(od) && platny(po))
        return true;
    QMessageBox box(QMessageBox::NoIcon, dialog->windowTitle(), platform::tr(kVyberNeniVybrano),
                    QMessageBox::Ok, dialog);
    box.exec();
    comboOd->setFocus();
    return false;
}
