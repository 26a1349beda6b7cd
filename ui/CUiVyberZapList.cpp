/*
 * Keeps its values without a data exchange: handlers and accept read the widgets straight into the
 * members that the getters return. SetObdobi fills both month boxes, selects the proposed range
 * and builds the list of relations, so it has to run before the dialog is shown. A change of
 * either month drags the other along to keep the range in order. Without relations the list and
 * its two buttons are hidden, and the set of chosen relations stays empty.
 */
#include "ui/CUiVyberZapList.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPomeryVyber.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kZapListPrvniMesic = 5246;   // "Leden", the other months follow
constexpr int kZapListNeniVybrano = 16012; // "Není vybrané období!"
constexpr int kZapListSloupce = 5755;      // "Název", "Začátek", "Konec", "Druh PPV"

// Splits the code stored with a month entry: 2407 gives month 2407 % 100 = 7 and year 2407 / 100 +
// 2000 = 2024. With nothing selected the data is invalid and a default period is returned, which
// accept then tests like any other.
CAoObdobi zapListObdobi(const QVariant& kod)
{
    if (!kod.isValid())
        return {};
    const int hodnota = kod.toInt();
    return CAoObdobi(static_cast<quint8>(hodnota % 100),
                     static_cast<quint16>(hodnota / 100 + 2000));
}

// A period that isn't among the entries gives index -1 and so clears the selection.
void zapListVybrat(QComboBox* combo, const CAoObdobi& obdobi)
{
    combo->setCurrentIndex(combo->findData(GetObdobiKod(obdobi)));
}

} // namespace

CUiVyberZapList::CUiVyberZapList(const CAoPomeryVyber* pomery, QWidget* parent)
    : QDialog(parent), m_pomery(pomery), m_comboOd(new QComboBox), m_comboDo(new QComboBox),
      m_ukoncene(new QRadioButton(
          QStringLiteral("pro pracovníky s ukončeným pracovním poměrem a v měsíci ukončení "
                         "jejich posledního pracovního poměru"))),
      m_vsichni(new QRadioButton(
          QStringLiteral("pro všechny pracovníky za měsíc v němž se právě nacházíte"))),
      m_seznam(new QTreeWidget), m_oznacVse(new QPushButton(QStringLiteral("Označ vše"))),
      m_zrusVyber(new QPushButton(QStringLiteral("Zruš výběr"))),
      m_ok(new QPushButton(QStringLiteral("OK")))
{
    setObjectName(QString::number(kIdd));
    setWindowTitle(QStringLiteral("Nastavení sestavy při ukončení poměru"));
    const std::pair<QWidget*, int> ids[] = {
        {m_comboOd, kIdcOd},          {m_comboDo, kIdcDo},    {m_ukoncene, kIdcUkoncene},
        {m_vsichni, kIdcVsichni},     {m_seznam, kIdcSeznam}, {m_oznacVse, kIdcOznacVse},
        {m_zrusVyber, kIdcZrusVyber}, {m_ok, kIdcOk}};
    for (const auto& [widget, id] : ids) {
        widget->setObjectName(QString::number(id));
        SetDlgCtrlID(widget, id);
    }
    m_ok->setDefault(true);
    // Matches the initial m_rozsah of 0. Both radio buttons end up in the same group box, where Qt
    // lets only one of them be checked.
    m_ukoncene->setChecked(true);

    // Four columns, as naplnitSeznam splits the text of a relation into four parts.
    m_seznam->setColumnCount(4);
    QStringList nadpisy;
    for (int i = 0; i < 4; ++i)
        nadpisy << platform::tr(kZapListSloupce + i);
    m_seznam->setHeaderLabels(nadpisy);
    m_seznam->setRootIsDecorated(false);
    m_seznam->setAllColumnsShowFocus(true);
    m_seznam->header()->resizeSection(0, 179);
    m_seznam->header()->resizeSection(1, 100);
    m_seznam->header()->resizeSection(2, 100);
    m_seznam->header()->resizeSection(3, 150);

    auto* text = new QLabel(
        QStringLiteral("\nTato sestava se zpravidla vytváří při ukončení pracovního poměru\npro "
                       "účely potvrzení o zaměstnání nebo hmotného zabezpečení uchazečů o "
                       "zaměstnání."));
    text->setAlignment(Qt::AlignCenter);
    auto* obdobi = new QHBoxLayout;
    obdobi->addWidget(m_comboOd, 1);
    obdobi->addWidget(m_comboDo, 1);
    auto* skupina = new QGroupBox(QStringLiteral("Chcete provést vytvoření sestavy:"));
    auto* vSkupine = new QVBoxLayout(skupina);
    vSkupine->addWidget(m_ukoncene);
    vSkupine->addWidget(m_vsichni);
    vSkupine->addWidget(m_seznam);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_oznacVse);
    tlacitka->addWidget(m_zrusVyber);
    tlacitka->addStretch();
    tlacitka->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    // The id serves as the key of the label's text here; no control is given it.
    layout->addWidget(new QLabel(platform::tr(kIdcPopisek)));
    layout->addLayout(obdobi);
    layout->addWidget(skupina);
    layout->addLayout(tlacitka);

    const bool sPomery = m_pomery != nullptr;
    for (QWidget* w : {static_cast<QWidget*>(m_seznam), static_cast<QWidget*>(m_oznacVse),
                       static_cast<QWidget*>(m_zrusVyber)}) {
        w->setVisible(sPomery);
        w->setEnabled(sPomery);
    }
    connect(m_ok, &QPushButton::clicked, this, &CUiVyberZapList::accept);
    connect(m_oznacVse, &QPushButton::clicked, this, [this] { oznacit(true); });
    connect(m_zrusVyber, &QPushButton::clicked, this, [this] { oznacit(false); });
    // activated reports only choices made by the user, so the handlers can select a month in the
    // other box without calling each other.
    connect(m_comboOd, &QComboBox::activated, this, &CUiVyberZapList::onZmenaOd);
    connect(m_comboDo, &QComboBox::activated, this, &CUiVyberZapList::onZmenaDo);
}

// Pass `od` no later than `po`: the order is enforced only when the user changes a month. A
// repeated call rebuilds the list and checks all its rows again.
void CUiVyberZapList::SetObdobi(const std::vector<CAoObdobi>& nabidka, const CAoObdobi& od,
                                const CAoObdobi& po)
{
    for (QComboBox* combo : {m_comboOd, m_comboDo}) {
        combo->clear();
        // Month 12 gets the text 5246 + 12 - 1 = 5257. The code kept as the entry's data is what
        // zapListVybrat searches for and zapListObdobi takes apart.
        for (const CAoObdobi& o : nabidka)
            combo->addItem(QStringLiteral("%1 %2").arg(o.rok).arg(
                               platform::tr(kZapListPrvniMesic + o.mesic - 1)),
                           GetObdobiKod(o));
    }
    zapListVybrat(m_comboOd, od);
    zapListVybrat(m_comboDo, po);
    // Has to be set before naplnitSeznam, which uses it as the limit for the start of a relation.
    m_pocatecniDo = po;
    nacistObdobi();
    naplnitSeznam();
}

void CUiVyberZapList::naplnitSeznam()
{
    m_seznam->clear();
    if (!m_pomery)
        return;
    // The limit is the proposed to month, not the one selected later, so changing the months
    // doesn't alter the list. With 2024/5 proposed, a start on 31 May is listed and one on 1 June
    // is not; a relation without a valid start date is always listed.
    for (const auto& [klic, text] : m_pomery->GetPomery()) {
        // A relation that starts after the report's months is not offered.
        if (klic.datumOd.GetStatus() == COleDateTime::valid &&
            GetObdobiDatumu(klic.datumOd).IsAfter(m_pocatecniDo))
            continue;
        // Constructing the row with the tree as its parent appends it and hands over its
        // ownership.
        auto* radek = new QTreeWidgetItem(m_seznam);
        // The text holds the columns separated by line breaks: from "A\nB\nC\nD", part 1 is "B". A
        // missing part gives an empty cell.
        for (int i = 0; i < 4; ++i)
            radek->setText(i, text.section(u'\n', i, i));
        radek->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        radek->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // accept reads the number back from the same column and role, so the two places have to
        // change together.
        radek->setData(0, Qt::UserRole, klic.cisloPp);
        radek->setCheckState(0, Qt::Checked);
    }
}

void CUiVyberZapList::oznacit(bool zaskrtnout)
{
    if (!m_pomery)
        return;
    for (int i = 0; i < m_seznam->topLevelItemCount(); ++i)
        m_seznam->topLevelItem(i)->setCheckState(0, zaskrtnout ? Qt::Checked : Qt::Unchecked);
}

void CUiVyberZapList::nacistObdobi()
{
    m_od = zapListObdobi(m_comboOd->currentData());
    m_do = zapListObdobi(m_comboDo->currentData());
}

// The month just chosen wins: with 3 to 5 selected, choosing 7 as the start moves the end to 7 as
// well. Both boxes hold the same entries, so the month is found in the other one.
void CUiVyberZapList::onZmenaOd()
{
    nacistObdobi();
    if (m_do.IsBefore(m_od)) {
        m_do = m_od;
        zapListVybrat(m_comboDo, m_do);
    }
}

// The mirror case: with 3 to 5 selected, choosing 2 as the end moves the start to 2.
void CUiVyberZapList::onZmenaDo()
{
    nacistObdobi();
    if (m_od.IsAfter(m_do)) {
        m_od = m_do;
        zapListVybrat(m_comboOd, m_od);
    }
}

// The members are written before the months are tested, so after a refusal the getters already
// return the new values.
void CUiVyberZapList::accept()
{
    nacistObdobi();
    m_rozsah = m_vsichni->isChecked() ? 1 : 0;
    // accept may run again after a refusal; without this, relations unchecked in between would
    // remain in the set.
    m_vybrane.clear();
    if (m_pomery) {
        for (int i = 0; i < m_seznam->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* radek = m_seznam->topLevelItem(i);
            if (radek->checkState(0) == Qt::Checked)
                m_vybrane.insert(static_cast<quint16>(radek->data(0, Qt::UserRole).toUInt()));
        }
    }
    // Tests only that each month is from 1 to 12; the order of the two is left to the handlers of
    // the month boxes.
    const auto platny = [](const CAoObdobi& o) { return o.mesic >= 1 && o.mesic <= 12; };
    if (!platny(m_od) || !platny(m_do)) {
        QMessageBox box(QMessageBox::NoIcon, windowTitle(), platform::tr(kZapListNeniVybrano),
                        QMessageBox::Ok, this);
        box.exec();
        m_comboOd->setFocus();
        // Returning without QDialog::accept keeps the dialog open, with the focus on the first
        // month box.
        return;
    }
    QDialog::accept();
}
