/*
 * Builds a list with a detail form and four buttons over records the caller owns, and reports the
 * outcome through the dialog's result code. Selecting a row sets m_vybrany, the number that the
 * buttons, the context menu and the deletion work from. The virtual IsDruh, GetRadek and
 * ZobrazitDetail decide which records appear and what is shown of them, so a derived class adds
 * its detail fields first and then calls FillList and ResetDetail itself.
 */
#include "views/CUiRpBaseVyberDlg.h"

#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QContextMenuEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRpVybrat = 5568;
constexpr int kRpSmazat = 5569;
constexpr int kRpNovy = 5570;

} // namespace

// The candidates are kept by reference, so the caller's list must outlive the dialog and loses
// each record deleted here. The list isn't filled here, because the pure virtual methods it needs
// can't be reached until the derived constructor runs.
CUiRpBaseVyberDlg::CUiRpBaseVyberDlg(const Popis& popis, std::list<CAoRodinaS>& kandidati,
                                     QWidget* parent)
    : QDialog(parent), m_popis(popis), m_kandidati(kandidati), m_pSeznam(new QTreeWidget(this)),
      m_pDetail(new QFormLayout)
{
    setWindowTitle(popis.titulek);
    SetDlgCtrlID(m_pSeznam, popis.idSeznamu);
    m_pSeznam->setRootIsDecorated(false);
    m_pSeznam->setAllColumnsShowFocus(true);
    m_pSeznam->setColumnCount(0);
    for (int i = 0; i < 3; ++i)
        InsertListColumnId(m_pSeznam, i, i, popis.sloupceId[i], -1, kColFmtLeft, popis.sirky[i]);
    connect(m_pSeznam, &QTreeWidget::itemSelectionChanged, this, &CUiRpBaseVyberDlg::onVyber);
    connect(m_pSeznam, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_vybrany != 0)
            done(kVybrat);
    });
    auto* tlacitka = new QHBoxLayout;
    const std::pair<int, const char*> texty[] = {
        {kVybrat, "Vybrat"}, {kNovy, "Nový"}, {popis.idSmazat, "Smazat"}, {kStorno, "Storno"}};
    for (const auto& [id, text] : texty) {
        auto* tlacitko = new QPushButton(QString::fromUtf8(text), this);
        SetDlgCtrlID(tlacitko, id);
        tlacitka->addWidget(tlacitko);
        if (id == kVybrat) {
            tlacitko->setDefault(true);
            connect(tlacitko, &QPushButton::clicked, this, [this] {
                if (m_vybrany != 0)
                    done(kVybrat);
            });
        } else if (id == kNovy) {
            connect(tlacitko, &QPushButton::clicked, this, [this] { done(kNovy); });
        } else if (id == kStorno) {
            connect(tlacitko, &QPushButton::clicked, this, [this] { done(kStorno); });
        } else {
            // The delete button's id comes from the derived picker, so it is recognised as none of
            // the three fixed ids.
            connect(tlacitko, &QPushButton::clicked, this, &CUiRpBaseVyberDlg::OnSmazat);
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pSeznam, 1);
    layout->addLayout(m_pDetail);
    layout->addLayout(tlacitka);
    resize(620, 420);
}

QLineEdit* CUiRpBaseVyberDlg::PridatDetail(int id, const QString& popisek)
{
    auto* pole = new QLineEdit(this);
    pole->setReadOnly(true);
    SetDlgCtrlID(pole, id);
    m_pDetail->addRow(popisek, pole);
    return pole;
}

void CUiRpBaseVyberDlg::SetDetail(int id, const QString& text)
{
    if (auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(this, id)))
        pole->setText(text);
}

void CUiRpBaseVyberDlg::ResetDetail()
{
    m_vybrany = 0;
    // This takes in the lines added through PridatDetail, as they are children of the dialog;
    // other kinds of field are left to an override.
    for (QLineEdit* pole : findChildren<QLineEdit*>())
        pole->clear();
    nastavitTlacitka();
}

void CUiRpBaseVyberDlg::FillList()
{
    // Clearing the list could otherwise report a changed selection and run onVyber in the middle
    // of the refill.
    const QSignalBlocker blokace(m_pSeznam);
    m_pSeznam->clear();
    for (const CAoRodinaS& zaznam : m_kandidati) {
        if (!IsDruh(zaznam.pomer))
            continue;
        const QStringList texty = GetRadek(zaznam);
        // The first column carries cislo_prisl as the row's data, from which onVyber finds the
        // record again.
        SetListItem(m_pSeznam, 0, 0, texty.value(0), zaznam.cislo_prisl, kIkona);
        for (int i = 1; i < 3; ++i)
            SetListItem(m_pSeznam, 0, i, texty.value(i));
    }
    nastavitTlacitka();
}

void CUiRpBaseVyberDlg::onVyber()
{
    const QList<QTreeWidgetItem*> vybrane = m_pSeznam->selectedItems();
    if (vybrane.isEmpty()) {
        ResetDetail();
        return;
    }
    m_vybrany =
        quint16(GetListItemData(m_pSeznam, m_pSeznam->indexOfTopLevelItem(vybrane.first())));
    for (const CAoRodinaS& zaznam : m_kandidati)
        if (zaznam.cislo_prisl == m_vybrany) {
            ZobrazitDetail(zaznam);
            break;
        }
    nastavitTlacitka();
}

void CUiRpBaseVyberDlg::nastavitTlacitka()
{
    for (const int id : {kVybrat, m_popis.idSmazat})
        if (QWidget* tlacitko = GetDlgItem(this, id))
            tlacitko->setEnabled(m_vybrany != 0);
}

void CUiRpBaseVyberDlg::OnSmazat()
{
    if (m_vybrany == 0 || !Kontext().GetCasovyStav())
        return;
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    const CBoMzdyStroj::RodinaPos pos = stroj.FindPolozkaId(m_vybrany);
    if (pos == stroj.m_rodina.end())
        return;
    // A result of 0 means the record is gone, a code from 10000 to 14998 is a question the user
    // may accept, and another code is a refusal: 12000 asks, 15000 only warns.
    int kod = stroj.DeleteReliefItem(pos, true, true);
    bool odstraneno = kod == 0;
    if (kod >= 10000 && kod <= 14998) {
        QMessageBox otazka(QMessageBox::Question, windowTitle(), platform::tr(kod),
                           QMessageBox::Yes | QMessageBox::No, this);
        otazka.setDefaultButton(QMessageBox::No);
        // After a Yes the record is looked up afresh and deleted with the last flag off; only a
        // result of 0 counts as removed.
        if (otazka.exec() == QMessageBox::Yes)
            odstraneno = stroj.DeleteReliefItem(stroj.FindPolozkaId(m_vybrany), true, false) == 0;
    } else if (kod != 0) {
        QMessageBox::warning(this, windowTitle(), platform::tr(kod));
    }
    if (!odstraneno) {
        m_pSeznam->setFocus();
        return;
    }
    // A removed record leaves the candidates too, also after an accepted warning.
    const quint16 cislo = m_vybrany;
    for (auto it = m_kandidati.begin(); it != m_kandidati.end(); ++it)
        if (it->cislo_prisl == cislo) {
            m_kandidati.erase(it);
            break;
        }
    // The list may still hold records of other kinds, so IsDruh decides whether there is anything
    // left to choose from.
    if (std::none_of(m_kandidati.begin(), m_kandidati.end(),
                     [this](const CAoRodinaS& z) { return IsDruh(z.pomer); })) {
        done(kStorno);
        return;
    }
    FillList();
    // With the list's signals blocked in FillList, m_vybrany still holds the deleted number and
    // has to be cleared here.
    ResetDetail();
}

void CUiRpBaseVyberDlg::contextMenuEvent(QContextMenuEvent* udalost)
{
    QMenu menu(this);
    QAction* titulek = menu.addAction(platform::tr(m_popis.titulekTextId));
    titulek->setEnabled(false);
    menu.setDefaultAction(titulek);
    menu.addSeparator();
    QAction* vybrat = menu.addAction(platform::tr(kRpVybrat));
    QAction* smazat = menu.addAction(platform::tr(kRpSmazat));
    menu.addSeparator();
    QAction* novy = menu.addAction(platform::tr(kRpNovy));
    vybrat->setEnabled(m_vybrany != 0);
    smazat->setEnabled(m_vybrany != 0);
    QAction* volba = menu.exec(udalost->globalPos());
    // A menu closed without a choice returns null and matches no branch. The disabled item keeps
    // kVybrat from being returned with nothing selected.
    if (volba == vybrat)
        done(kVybrat);
    else if (volba == smazat)
        OnSmazat();
    else if (volba == novy)
        done(kNovy);
}
