/*
 * Builds the form of one user label, loads it through its controller and shows below it a check
 * list of the wage components its filters accept. The constructor creates the controls and gives
 * them ids, by which the rules later bind the name and note to the controller's fields. The first
 * update fills the controller, runs the base class's update and then fills the list from the
 * controller's filters. Export and the filter command work on the saved label, while an import may
 * switch the form to another label and refill the list.
 */
#include "forms/CUiKNavestiUzivFrm.h"

#include "common/CBoMzdaS.h"
#include "common/TextUtils.h"
#include "forms/ParametryFirmy.h"
#include "forms/SlozkyProhlizeni.h"
#include "payroll/base/CAoPopisSlozkaText.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/CAoFiltryNavesti.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

CUiKNavestiUzivFrm::CUiKNavestiUzivFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* sloupec = new QVBoxLayout(this);
    auto* horni = new QFormLayout;
    auto* nazev = new QLineEdit(this);
    SetDlgCtrlID(nazev, kIdNazev);
    horni->addRow(QStringLiteral("Název uživatelského návěští:"), nazev);
    sloupec->addLayout(horni);

    auto* poznamka = new QGroupBox(QStringLiteral("Poznámka"), this);
    auto* poznamkaRadky = new QVBoxLayout(poznamka);
    auto* text = new QPlainTextEdit(poznamka);
    // Tab leaves the note for the next control instead of being typed into the text.
    text->setTabChangesFocus(true);
    text->setMaximumHeight(80);
    SetDlgCtrlID(text, kIdPoznamka);
    poznamkaRadky->addWidget(text);
    sloupec->addWidget(poznamka);

    // Greyed until the application supplies the label's file operations.
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    for (const auto& [id, popis] : {std::pair{kIdExport, QStringLiteral("Export návěští >>")},
                                    std::pair{kIdImport, QStringLiteral("<< Import návěští")}}) {
        auto* button = new QPushButton(popis, this);
        SetDlgCtrlID(button, id);
        button->setEnabled(false);
        // The id is copied into the lambda, since the loop variable is gone by the time the button
        // is clicked.
        connect(button, &QPushButton::clicked, this,
                [this, id = id] { id == kIdExport ? OnExport() : OnImport(); });
        tlacitka->addWidget(button);
    }
    sloupec->addLayout(tlacitka);

    auto* skupina = new QGroupBox(QStringLiteral("Kontrolní seznam složek tohoto návěští"), this);
    auto* vnitrek = new QVBoxLayout(skupina);
    m_seznam = new CUiListCtrlEx(skupina);
    SetDlgCtrlID(m_seznam, kIdSeznam);
    m_seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    vnitrek->addWidget(m_seznam, 1);
    m_pocet = new QLabel(skupina);
    m_pocet->setAlignment(Qt::AlignRight);
    SetDlgCtrlID(m_pocet, kIdPocet);
    vnitrek->addWidget(m_pocet);
    sloupec->addWidget(skupina, 1);
    connect(m_seznam, &CUiListCtrlEx::OwnerMessage, this, [this](int zprava, CUiListCtrlEx*) {
        if (zprava == CUiListCtrlEx::kMsgDoubleClick)
            OnSeznamDblClk();
    });
}

void CUiKNavestiUzivFrm::OnInitialUpdate()
{
    CBoKNavestiUzivWiz& wiz = m_mapa.GetData();
    // Code 0 stands for a new label, which starts from the defaults and is marked modified at
    // once, before the user types anything.
    if (m_kod == 0) {
        wiz.SetDefaults();
        wiz.MarkModified();
    } else {
        wiz.LoadNavesti(m_kod);
    }
    CUiXKontrolaFrm::OnInitialUpdate();
    m_seznam->clear();
    // Clearing the list removes its rows but keeps its columns, so without this a repeated initial
    // update would add to the old ones.
    m_seznam->setColumnCount(0);
    InsertListColumnId(m_seznam, 0, 0, 5703, -1, kColFmtRight, 80);
    InsertListColumnId(m_seznam, 1, 1, 5704, -1, kColFmtLeft, 400);
    NaplnSeznamSlozek(m_seznam, wiz.GetFiltry(), m_pocet, Kontext());
}

void CUiKNavestiUzivFrm::SetSoubory(SouborNavesti exportovat, ImportNavesti importovat)
{
    m_export = std::move(exportovat);
    m_import = std::move(importovat);
    // An empty function greys its button again, so the operations can also be withdrawn later.
    if (QWidget* tlacitko = GetDlgItem(this, kIdExport))
        tlacitko->setEnabled(bool(m_export));
    if (QWidget* tlacitko = GetDlgItem(this, kIdImport))
        tlacitko->setEnabled(bool(m_import));
}

void CUiKNavestiUzivFrm::OnExport()
{
    if (!m_export || !ValidateAndSave())
        return;
    // The code is read after the save, so the export gets the one the controller holds then.
    m_export(m_mapa.GetData().GetKod());
}

bool CUiKNavestiUzivFrm::OnCommand(int prikaz)
{
    if (prikaz != kCmdFiltry)
        return false;
    // The filters belong to a stored label.
    if (m_filtry && ValidateAndSave() && m_mapa.GetData().GetKod() != 0)
        m_filtry(m_mapa.GetData().GetKod());
    // The command counts as handled even when the save failed or no filter list was supplied.
    return true;
}

void CUiKNavestiUzivFrm::OnImport()
{
    if (!m_import)
        return;
    CBoKNavestiUzivWiz& wiz = m_mapa.GetData();
    // No value means nothing was taken and the form stays as it is, whereas 0 still leads to a
    // refresh. With label 12 shown, a result of 15 loads 15 and a result of 0 reads 12 again; on a
    // new label a result of 0 loads nothing.
    const std::optional<qint16> ukazat = m_import(wiz.GetKod());
    if (!ukazat)
        return;
    // The file's last label as the import left it, with its filters; the label shown, read
    // again, when that one could not be stored.
    if (const qint16 kod = *ukazat != 0 ? *ukazat : wiz.GetKod(); kod != 0)
        wiz.LoadNavesti(kod);
    LoadControls();
    NaplnSeznamSlozek(m_seznam, wiz.GetFiltry(), m_pocet, Kontext());
}

void CUiKNavestiUzivFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKNavestiUzivWiz& wiz = m_mapa.GetData();
    m_mapa.AddRule(kIdNazev, 1, &wiz.m_nazev, nullptr, true, 0, 0, CBoKNavestiUzivWiz::kMaxNazev);
    m_mapa.AddRule(kIdPoznamka, 1, &wiz.m_poznamka, nullptr, false, 0, 0,
                   CBoKNavestiUzivWiz::kMaxPoznamka);
}

void CUiKNavestiUzivFrm::OnSeznamDblClk()
{
    ProhlizetDefiniceSlozek(Kontext(), m_seznam, m_stranka, this);
}

// Walks the component definitions in blocks of a hundred codes, 1000 to 1099 first and 6900 to
// 6999 last, and adds a row for each code the filters accept.
int CUiKNavestiUzivFrm::NaplnSeznamSlozek(QTreeWidget* seznam, const CAoFiltryNavesti& filtry,
                                          QLabel* pocet, const CBoFormKontext& kontext)
{
    seznam->clear();
    CTreeWidgetRows radky(seznam);
    const CBoSlozkyStav& slozky = kontext.GetSlozkyStav();
    CBoMzdaS zkouska;
    // One probe item serves the whole walk and keeps code 1000; the component being tested goes to
    // the filters as a separate argument.
    zkouska.SetKod(1000);
    int radek = 0;
    // Classes 7 and above hold no wage items a label could group.
    for (quint16 od = 1000; od < 7000; od += 100) {
        quint16 kod = 0;
        for (auto pozice = slozky.FindPrvniPopis(od, od + 99, kod); pozice != slozky.EndPopis();
             pozice = slozky.FindDalsiPopis(std::next(pozice), od, od + 99, kod)) {
            if (!filtry.Accepts(slozky, &zkouska, kod, true, true, true))
                continue;
            // The code is also stored as the row's value, beside its text.
            if (SetListItem(&radky, radek, 0, QString::number(kod), kod) < 0)
                return -1;
            CAoPopisSlozkaText text;
            slozky.FindText(kod, text);
            SetListItem(&radky, radek, 1, text.nazev);
            // Only accepted components advance the row, so the rows have no gaps and the final
            // value is their number.
            ++radek;
        }
    }
    if (pocet)
        pocet->setText(LongToString(radek));
    return radek;
}
