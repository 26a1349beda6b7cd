/*
 * Runs a modal choice of a month range from two combo boxes filled with the same offered months.
 * Nastavit() has to come before exec(), as it fills the combos and selects the proposed range; the
 * three-month limit is switched on separately. A change by the user reads both combos into the
 * range members, corrects the opposite end where needed and writes that end back to its combo.
 * Confirming reads the combos once more and closes only when both ends are real months in the
 * right order. The chooser class wraps this into single calls that hand the range back through
 * reference arguments.
 */
#include "ui/CUiSestVybObdOdDo.h"

#include "common/CAoObdobiInline.h"
#include "platform/StringTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kVybObdPrvniMesic = 5246;   // "Leden", the other months follow
constexpr int kVybObdNeniVybrano = 16012; // "Není vybrané období!"
constexpr int kVybObdOdPoDo = 16045;      // Období "od" nesmí být větší než období "do"

// The period of an entry: its code YYMM.
CAoObdobi vybObdZKodu(const QVariant& kod)
{
    // A combo without a selection gives an invalid variant. Decoding it would turn 0 into month 0
    // of the year 2000.
    if (!kod.isValid())
        return {};
    // 2403 gives month 2403 % 100 = 3 and year 2403 / 100 + 2000 = 2024.
    const int hodnota = kod.toInt();
    return CAoObdobi(static_cast<quint8>(hodnota % 100),
                     static_cast<quint16>(hodnota / 100 + 2000));
}

} // namespace

CUiSestVybObdOdDo::CUiSestVybObdOdDo(QWidget* parent)
    : QDialog(parent), m_popisek(new QLabel(platform::tr(kIdcPopisek))), m_comboOd(new QComboBox),
      m_comboDo(new QComboBox), m_potvrdit(new QPushButton(QStringLiteral("OK")))
{
    setObjectName(QString::number(kIdd));
    m_popisek->setObjectName(QString::number(kIdcPopisek));
    m_comboOd->setObjectName(QString::number(kIdcOd));
    m_comboDo->setObjectName(QString::number(kIdcDo));
    m_potvrdit->setObjectName(QString::number(kIdcPotvrdit));
    auto* storno = new QPushButton(QStringLiteral("Storno"));
    storno->setObjectName(QString::number(kIdcStorno));
    m_potvrdit->setDefault(true);

    auto* rozsah = new QHBoxLayout;
    rozsah->addWidget(m_comboOd, 1);
    rozsah->addWidget(m_comboDo, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(m_potvrdit);
    tlacitka->addWidget(storno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_popisek);
    layout->addLayout(rozsah);
    layout->addLayout(tlacitka);
    setTabOrder(m_comboOd, m_comboDo);
    setTabOrder(m_comboDo, m_potvrdit);
    setTabOrder(m_potvrdit, storno);

    connect(m_potvrdit, &QPushButton::clicked, this, &CUiSestVybObdOdDo::accept);
    connect(storno, &QPushButton::clicked, this, &CUiSestVybObdOdDo::reject);
    // activated fires for the user's choice only, so the setCurrentIndex() in vybrat() does not
    // set off the other handler.
    connect(m_comboOd, &QComboBox::activated, this, &CUiSestVybObdOdDo::onZmenaOd);
    connect(m_comboDo, &QComboBox::activated, this, &CUiSestVybObdOdDo::onZmenaDo);
}

void CUiSestVybObdOdDo::Nastavit(const QString& titulek, const QString& popisek,
                                 const std::vector<CAoObdobi>& nabidka, const CAoObdobi& od,
                                 const CAoObdobi& po, bool odPevne, bool doPevne)
{
    setWindowTitle(titulek);
    if (!popisek.isEmpty())
        m_popisek->setText(popisek);
    for (QComboBox* combo : {m_comboOd, m_comboDo}) {
        combo->clear();
        // The month names have consecutive string numbers: March is 5246 + 3 - 1 = 5248. The code
        // stored as item data is what vybrat() searches for and nacist() decodes.
        for (const CAoObdobi& obdobi : nabidka)
            combo->addItem(QStringLiteral("%1 %2")
                               .arg(obdobi.rok)
                               .arg(platform::tr(kVybObdPrvniMesic + obdobi.mesic - 1)),
                           GetObdobiKod(obdobi));
    }
    vybrat(m_comboOd, od);
    vybrat(m_comboDo, po);
    m_comboOd->setEnabled(!odPevne);
    m_comboDo->setEnabled(!doPevne);
    m_doPevne = doPevne;
    nacist();
}

void CUiSestVybObdOdDo::vybrat(QComboBox* combo, const CAoObdobi& obdobi)
{
    // For a month that is not offered findData() gives -1, which leaves the combo without a
    // selection.
    combo->setCurrentIndex(combo->findData(GetObdobiKod(obdobi)));
}

void CUiSestVybObdOdDo::nacist()
{
    m_od = vybObdZKodu(m_comboOd->currentData());
    m_do = vybObdZKodu(m_comboDo->currentData());
}

void CUiSestVybObdOdDo::SetKonecRozsahu(const CAoObdobi& konec)
{
    m_triMesice = true;
    m_konec = konec;
}

void CUiSestVybObdOdDo::onZmenaOd()
{
    nacist();
    // A fixed end month is not moved, whatever start is chosen.
    if (m_doPevne)
        return;
    const int rozdil = m_do.GetRozdilMesicu(m_od);
    // The start was just chosen, so the end gives way. A difference of 3 means four months:
    // January to April becomes January to March, unless April is m_konec, which may stay.
    if (m_do.IsBefore(m_od))
        m_do = m_od;
    else if (m_triMesice && (rozdil > 3 || (rozdil == 3 && !m_do.IsEqual(m_konec))))
        m_do = m_od.GetPlusMesice(2);
    vybrat(m_comboDo, m_do);
}

void CUiSestVybObdOdDo::onZmenaDo()
{
    nacist();
    if (m_doPevne)
        return;
    const int rozdil = m_do.GetRozdilMesicu(m_od);
    const bool konec = m_do.IsEqual(m_konec);
    // Here the start gives way. With December chosen and a start in May the difference is 7: the
    // start becomes September when December is m_konec, otherwise October.
    if (m_od.IsAfter(m_do))
        m_od = m_do;
    else if (m_triMesice && rozdil > 3)
        m_od = m_do.GetMinusMesice(konec ? 3 : 2);
    else if (m_triMesice && rozdil == 3 && !konec)
        m_od = m_do.GetMinusMesice(2);
    vybrat(m_comboOd, m_od);
}

void CUiSestVybObdOdDo::accept()
{
    // The combos decide, not the members: an end that a handler computed but could not select
    // counts as not chosen.
    nacist();
    const auto platnyMesic = [](const CAoObdobi& obdobi) {
        return obdobi.mesic >= 1 && obdobi.mesic <= 12;
    };
    if (!platnyMesic(m_od) || !platnyMesic(m_do)) {
        QMessageBox::information(this, windowTitle(), platform::tr(kVybObdNeniVybrano));
        m_comboOd->setFocus();
        return;
    }
    if (m_od.IsAfter(m_do)) {
        QMessageBox box(QMessageBox::NoIcon, windowTitle(), platform::tr(kVybObdOdPoDo),
                        QMessageBox::Ok, this);
        box.exec();
        m_comboOd->setFocus();
        return;
    }
    QDialog::accept();
}

int CUiVolbaObdobi::Zvolit(const std::vector<CAoObdobi>& nabidka, const QString& titulek,
                           quint16 popisekId, CAoObdobi& od, CAoObdobi& po, bool odPevne,
                           bool doPevne)
{
    CUiSestVybObdOdDo dialog(m_parent);
    dialog.Nastavit(titulek, popisekId ? platform::tr(popisekId) : QString(), nabidka, od, po,
                    odPevne, doPevne);
    const int vysledek = dialog.exec() == QDialog::Accepted ? 1 : 2;
    // On cancel the caller's od and po keep their values.
    if (vysledek == 1) {
        od = dialog.GetOd();
        po = dialog.GetDo();
    }
    return vysledek;
}

int CUiVolbaObdobi::ZvolitTriMesice(const std::vector<CAoObdobi>& nabidka, const QString& titulek,
                                    CAoObdobi& od, CAoObdobi& po, const CAoObdobi& konec)
{
    CUiSestVybObdOdDo dialog(m_parent);
    dialog.Nastavit(titulek, QString(), nabidka, od, po, false, false);
    dialog.SetKonecRozsahu(konec);
    const int vysledek = dialog.exec() == QDialog::Accepted ? 1 : 2;
    if (vysledek == 1) {
        od = dialog.GetOd();
        po = dialog.GetDo();
    }
    return vysledek;
}
