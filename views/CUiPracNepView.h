#pragma once

#include "common/CAoPracNepritS.h"
#include "reports/CBoNumIntervals.h"
#include "ui/CZulpasList.h"

#include <QColor>
#include <QtGlobal>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

class CBoMzdyStroj;
class CBoSestZadostNem;
class CDBSestavy;
class IPraxeViewDokument;
class ISeznamySestava;
class QShortcut;
class QWidget;

// "Nemoci údaje": the open employee's longer absence records (sickness, maternity, care,
// unpaid leave), records that continue one another shown as one row. From the list the clerk
// enters a new interval (also by Ctrl and a component's letter), opens a record or a joined
// chain in the interval dialog, deletes records, and prints or previews the attachment to the
// sickness-benefit claim of the record last opened.
class CUiPracNepView : public CZulpasList
{
    Q_OBJECT
public:
    static constexpr int kView = 44192;
    static constexpr int kCmdUndo = 57643;
    static constexpr int kCmdPrint = 57607;
    static constexpr int kCmdPreview = 57609;
    // The component-insert commands: 50000 + code.
    static constexpr int kPrikazSlozka = 50000;
    // Icons: a record of a series, a record standing alone, a chain joined from records.
    static constexpr int kIkonaSerie = 467;
    static constexpr int kIkonaZaznam = 428;
    static constexpr int kIkonaRetez = 466;
    static constexpr int kOtazkaSmazat = 10111;
    static constexpr int kMaxZkratek = 50;
    static constexpr int kPristupOdepren = 3;

    // One row: the record it shows (joined from the records merged into it), the number of the
    // last record merged (the row's parameter) and its icon resource.
    struct Radek
    {
        CAoPracNepritS zaznam;
        quint16 posledni = 0;
        int ikona = kIkonaZaznam;
    };
    // The calculation method of a component code.
    using Vypocet = std::function<quint8(quint16 kod)>;

    CUiPracNepView(IPraxeViewDokument* dokument, const CBoFormKontext& kontext,
                   QWidget* parent = nullptr);
    ~CUiPracNepView() override;

    // B continues R when B ends on the day before R starts, with R's code and relation.
    static bool Navazuje(const CAoPracNepritS& b, const CAoPracNepritS& r);
    // R takes B's values, keeping its own end, and the day counts are summed.
    static void Sloucit(CAoPracNepritS& r, const CAoPracNepritS& b);
    // R ends where B ends, and the day counts are summed.
    static void Prodlouzit(CAoPracNepritS& r, const CAoPracNepritS& b);
    // The calendar days of a record (without the first day when it is not counted) and the
    // days it counts as an excluded period.
    static qint32 PocetDnu(const CAoPracNepritS& z);
    static qint32 VyloucenoDnu(const CAoPracNepritS& z);
    // The rows of the records in their order.
    static std::vector<Radek> Radky(const std::list<CAoPracNepritS>& zaznamy,
                                    const Vypocet& vypocet);
    // The interval the dialog shows for the record of number `cislo`: the whole series, or
    // the chain of month records it belongs to (then `jenCteni` is set); none when the record
    // stands alone or there is no such record.
    static std::optional<CAoPracNepritS> IntervalUpravy(const std::list<CAoPracNepritS>& zaznamy,
                                                        quint16 cislo, const Vypocet& vypocet,
                                                        bool& jenCteni);

    // The claim attachment of the record: the benefit absences and item 2800 only, with the
    // user's stored selection of the claim; null when anything it needs is missing. Stores
    // the open employee first.
    static std::unique_ptr<CBoSestZadostNem> MakeClaimReport(CDBSestavy* sestavy,
                                                             CBoMzdyStroj& stroj, quint16 cislo,
                                                             const CBoFormKontext& kontext);

    // The claim reports go through the report framework, which fills this interface.
    void SetSestava(ISeznamySestava* sestava) { m_pSestava = sestava; }
    ISeznamySestava* GetSestava() const { return m_pSestava; }
    // The document's lock on editing the lists (bulk processing); none: never locked.
    void SetZamek(std::function<bool()> zamek) { m_zamek = std::move(zamek); }
    // The pages a print is limited to; emptied after each print.
    CBoNumIntervals& GetStrankyFiltr() { return m_stranky; }

    bool IsInsertAllowed() const;
    bool IsCommandEnabled(int prikaz) const;
    // 1 enabled, 0 disabled, -1 not a command of the list.
    int GetCommandState(int prikaz) const;
    // Runs a command of the list; false for any other command.
    bool OnCommand(int prikaz);
    void OnInsert() override;
    // A new interval of the component (0: chosen in the dialog).
    void OnNovy(quint16 kod);
    void OnEdit();
    void OnDelete();
    void OnFilePrint();
    void OnFilePrintPreview();
    int GetShortcutCount() const { return int(m_zkratky.size()); }
    // The record number of the view's locator.
    quint16 GetLokator() const;

protected:
    bool IsRowShaded(int row, qint64) const override { return row % 2 == 1; }
    QColor GetShadeColor(int, qint64) const override { return QColor(222, 235, 214); }
    bool HasColumnFont(int) const override { return false; }
    int GetColumnFont(int) const override { return 10; }
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;

private:
    void vytvorZkratky();
    // After a dialog: commit and refresh on OK and the record buttons; then walk or print.
    bool dokoncit(int vysledek);
    void tiskPrilohy();

    IPraxeViewDokument* m_pDokument;
    ISeznamySestava* m_pSestava = nullptr;
    std::function<bool()> m_zamek;
    CBoNumIntervals m_stranky;
    std::vector<QShortcut*> m_zkratky;
    bool m_bZkratky = false;
};
