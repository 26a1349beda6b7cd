#pragma once

#include "reports/CBoNumIntervals.h"
#include "ui/CZulpasList.h"
#include "views/CAoSeznamyRadek.h"
#include "views/CBoSeznamyRadky.h"

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CAoPracPomerS;
class CBoMzdaS;
class CBoMzdyStroj;
class CBoSestVypDane;
class CBoSestZadostNem;
class CDBSestavy;
class CBoNeprS;
class CBoSrazkaS;
class CSeznamyLokator;
class ISeznamySestava;
class ISeznamyStav;
class QKeyEvent;
class QShortcut;
class QWidget;

// The list of the open employee's monthly items, one category at a time (wage items,
// absences and benefits, tax and insurance, premium reliefs, advances and deductions). Every
// row keeps the record of its item; the commands insert an item through the document's
// component-insert commands, edit it in the form of its kind and delete it through the payroll
// engine.
class CUiSeznamyView : public CZulpasList
{
public:
    static constexpr int kMzdy = CBoSeznamyRadky::kMzdy;
    static constexpr int kNahrady = CBoSeznamyRadky::kNahrady;
    static constexpr int kDane = CBoSeznamyRadky::kDane;
    static constexpr int kSlevy = CBoSeznamyRadky::kSlevy;
    static constexpr int kSrazky = CBoSeznamyRadky::kSrazky;
    // The commands of the list.
    static constexpr int kCmdUndo = 57643;
    static constexpr int kCmdPrint = 57607;
    static constexpr int kCmdPreview = 57609;
    static constexpr int kCmdItemReport = 44519;
    // The component-insert commands: 50000 + code.
    static constexpr int kPrikazSlozka = 50000;
    // The relation a new item of the active list goes to (0: the employee's own items).
    qint16 GetPomerVlozeni() const { return pomerVlozeni(GetActiveView()); }
    // The questions before a deletion.
    static constexpr int kOtazkaSmazat = 10111;
    static constexpr int kOtazkaArchivovat = 10223;
    // The shade of odd rows.
    static constexpr QRgb kStin = qRgb(222, 235, 214);
    // At most this many component shortcuts.
    static constexpr int kMaxZkratek = 50;

    CUiSeznamyView(CZulpasListHost* host, ISeznamyStav& stav, const CBoFormKontext& kontext,
                   QWidget* parent = nullptr);
    ~CUiSeznamyView() override;

    static bool IsSeznamView(int viewId);

    // The row records.
    static CAoSeznamyRadek NewRadekKod(const CAoPracPomerS* pomer, quint16 kod);
    static CAoSeznamyRadek NewRadekMzda(const qint16* pomer, const CBoMzdaS& polozka);
    static CAoSeznamyRadek NewRadekUvazek(const qint16* pomer, const CBoMzdaS& uvazek,
                                          quint8 vychozi);
    static CAoSeznamyRadek NewRadekNepr(const qint16* pomer, const CBoNeprS& neprit);
    static CAoSeznamyRadek NewRadekSrazka(const CBoSrazkaS& srazka);
    // The record of a row; all zero for no such row.
    CAoSeznamyRadek GetRadek(int row) const;
    // The record of the selected row; false and all zero when no row is selected.
    bool GetSelectedRadek(CAoSeznamyRadek& radek, int* row = nullptr) const;
    // The relation of the selected row, else the view's parameter.
    qint16 GetSelectedPomer() const;
    QString GetNakladText(int druh, qint32 id, quint16 kod, const qint16* pomer) const
    {
        return CBoSeznamyRadky::GetNakladText(Kontext(), druh, id, kod, pomer);
    }

    // ---- commands ----
    bool IsInsertAllowed() const;
    bool IsEditEnabled() const;
    bool IsDeleteEnabled() const;
    bool IsComponentInsertEnabled(int prikaz) const;
    int GetEditAccessOf(const CAoSeznamyRadek& radek) const;
    int GetDeleteAccessOf(const CAoSeznamyRadek& radek) const;
    void OnInsert() override;
    void InsertPolozka(int viewId);
    void OnEdit();
    // Opens the form of the row's item and returns its end code (0 when nothing opened).
    int EditPolozka(int viewId, int row, const CAoSeznamyRadek& radek);
    void OnDelete();
    void DeletePolozka(int viewId, int row, const CAoSeznamyRadek& radek);
    void OnUndo() {}
    // After a form: 900 moves to the next row, 901 to the previous one, and the form opens
    // again there; 902 shows the item's report.
    void GoToNeighbourRow(int vysledek, int row);
    void PrintAttachment(int vysledek, int row);
    // The command the component code turns into for the relation (0: none): 50000 + code
    // when the document's insert check passes, 60000 + code for a tax-group head without a
    // relation (the document has no command for it, so nothing is inserted).
    static int PrikazVlozeni(quint16 kod, qint16 pomer,
                             const std::function<int(qint16 pomer, quint16 kod)>& kontrola);
    // The classes of components (the levels of the component menu, first and last) the
    // insert menu of a list offers: the wages, the compensations and benefits, the taxes and
    // insurance (also of the premium reliefs), the advances and deductions; every class in the
    // average-earnings list and on the pay slip.
    static std::pair<int, int> UrovneMenu(int viewId);
    // The dialog of insert modes 1 and 2 (the tests answer it); returns false on cancel.
    using ZadaniKodu = std::function<bool(QString& text)>;
    // Insert into the list `viewId` for the relation: mode 0 offers the components, modes 1
    // and 2 ask for the code or mnemonic (with `zadani`, else with the dialog over `seznam`)
    // and run the command it turns into.
    static void VlozitDleRezimu(CZulpasList* seznam, ISeznamyStav& stav, int viewId, qint16 pomer,
                                const ZadaniKodu& zadani);
    // The same for a view that is not a list: the dialog opens over `okno`, `pane` is the
    // view's pane flag.
    static void VlozitDleRezimu(QWidget* okno, bool pane, ISeznamyStav& stav, int viewId,
                                qint16 pomer, const ZadaniKodu& zadani,
                                const CBoFormKontext& kontext);

    // The item reports go through the report framework, which fills this interface.
    void SetSestava(ISeznamySestava* sestava) { m_pSestava = sestava; }
    ISeznamySestava* GetSestava() const { return m_pSestava; }
    void OnFilePrint();
    void OnFilePrintPreview();
    // The pages a print is limited to (none: every page); emptied after each print.
    CBoNumIntervals& GetStrankyFiltr() { return m_stranky; }
    void OnPrintItemReport();
    bool IsItemReportEnabled() const;
    // The claim attachment of the benefit absence or compensatory allowance (2800) of the
    // relation that the locator names (its key and first day), printing that one claim; null
    // when the item makes no claim or something it needs is missing. Stores the open employee.
    static std::unique_ptr<CBoSestZadostNem> MakeClaimReport(CDBSestavy* sestavy,
                                                             CBoMzdyStroj& stroj, qint16 pomer,
                                                             const CSeznamyLokator& lokator,
                                                             const CBoFormKontext& kontext);
    // The income-tax computation sheet of the annual settlement item 3013 of the employee
    // month that the locator names, for the year before the year in use; null for a relation's
    // item, another item or without the user's stored selection of the sheet. Stores the open
    // employee.
    static std::unique_ptr<CBoSestVypDane> MakeTaxReport(CBoMzdyStroj& stroj, qint16 pomer,
                                                         const CSeznamyLokator& lokator,
                                                         const CBoFormKontext& kontext);
    // A benefit absence's locator moved to the first absence of its interval (its code and
    // first day), whose claim it is; false (the locator as it was) when no interval results.
    static bool NastavitZacatekIntervalu(CBoMzdyStroj& stroj, qint16 pomer,
                                         CSeznamyLokator& lokator, const CBoFormKontext& kontext);

    void SetZadaniKodu(ZadaniKodu zadani) { m_zadaniKodu = std::move(zadani); }

    int GetShortcutCount() const { return int(m_zkratky.size()); }

    // Runs a command of the list (insert, edit, delete, undo, print, preview, item report,
    // the component-insert commands); false for any other command.
    bool OnCommand(int prikaz);
    // Enabled state of a command of the list; false for any other command.
    bool IsCommandEnabled(int prikaz) const;

    void OnInitialUpdate() override;

protected:
    bool IsLocatorEmpty(const CZulpasListLocator& locator) const override;
    bool IsLocatorRow(const CZulpasListLocator& locator, int row, qint64 data) const override;
    bool IsRowBeforeLocator(const CZulpasListLocator& locator, int row, qint64 data) const override;
    void DeleteAllRows() override;
    bool IsRowShaded(int row, qint64 data) const override;
    QColor GetShadeColor(int row, qint64 data) const override;
    bool HasColumnFont(int column) const override;
    int GetColumnFont(int column) const override;
    void BuildColumns(int viewId) override;
    bool IsColumnsStale(int viewId) const override;
    void FillRows(int viewId) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool vlozRadek(const SeznamyRadek& radek);
    void vytvorZkratky();
    int dotaz(int id);
    void smazat(int viewId, const CAoSeznamyRadek& radek);
    void nastavLokator(int viewId, const CAoSeznamyRadek& radek);
    qint16 pomerVlozeni(int viewId) const;

    ISeznamyStav& m_stav;
    ISeznamySestava* m_pSestava = nullptr;
    CBoNumIntervals m_stranky;
    // The column-option word the columns were built with.
    quint16 m_volbySloupcu = 0;
    ZadaniKodu m_zadaniKodu;
    std::vector<CAoSeznamyRadek> m_zaznamy;
    std::vector<QShortcut*> m_zkratky;
};
