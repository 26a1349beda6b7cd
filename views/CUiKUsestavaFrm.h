#pragma once

#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"
#include "views/CBoKUsestavaWiz.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class CUiKUSestSloupecPsh;
class CUiListCtrlEx;
class QPoint;
class QWidget;

// The form of one user-defined report (view 44090): name, group name, period, type, separator,
// the output switches, for an SQL query its statement, and the list of its columns, which are
// added, edited, removed, duplicated, copied, pasted and moved in it. Columns that test another
// column keep pointing at the same column whenever order numbers change. The definition is
// exported to and imported from a text file, and its item filter opened.
class CUiKUsestavaFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kCmd = 44090;
    static constexpr int kIddSql = 16037;
    static constexpr int kIdd = 16038;
    static constexpr int kIdNazev = 6272;
    static constexpr int kIdTrideni = 6401;
    static constexpr int kIdObdobi = CBoKUsestavaWiz::kIdObdobi;
    static constexpr int kIdTyp = CBoKUsestavaWiz::kIdTyp;
    static constexpr int kIdVytvoritSoubor = 6283;
    static constexpr int kIdImport = 6282;
    static constexpr int kIdExport = 6281;
    static constexpr int kIdSeznam = 6271;
    static constexpr int kIdPridat = 6270;
    static constexpr int kIdOpravit = 6275;
    static constexpr int kIdZrusit = 6269;
    static constexpr int kIdKopie = 6279;
    static constexpr int kIdNahoru = 6276;
    static constexpr int kIdDolu = 6277;
    static constexpr int kIdExportHlavicky = 6284;
    static constexpr int kIdOddelovac = CBoKUsestavaWiz::kIdOddelovac;
    static constexpr int kIdMesice = 6285;
    static constexpr int kIdSql = 6278;
    // "Filtr položek uživatelské sestavy": the item filter of the definition.
    static constexpr int kCmdFiltr = 44283;
    static constexpr int kCmdKopirovat = 57634;
    static constexpr int kCmdVyjmout = 57635;
    static constexpr int kCmdVlozit = 57637;
    static constexpr int kCmdKopirovatVse = 44002;
    // Result codes of the column sheet that move on to the next or previous column.
    static constexpr int kIdDalsi = 900;
    static constexpr int kIdPredchozi = 901;
    static constexpr int kChybaReference = 16033;
    // A column's order number is one byte: past 255 columns it would wrap to 0.
    static constexpr int kMaxSloupcu = 255;
    static constexpr int kChybaSloupcu = 48391;

    // What the form needs of the program around it.
    struct Sluzby
    {
        // Shows the column sheet and gives its result (the sheet's exec by default).
        std::function<int(CUiKUSestSloupecPsh&)> sloupec;
        // Opens the item filter of the definition: the locator value of the definition and
        // whether the form shows a new one.
        std::function<void(quint32 lokator, bool novy)> filtr;
        // The folder the definition's file is exported to.
        std::function<QString()> archiv;
        // The file to import; empty when the clerk chose none.
        std::function<QString()> souborImportu;
        // The definition has been stored under the code.
        std::function<void(quint16 kod)> ulozeno;
    };

    // `pending`: the definition's group in the low half, a new definition's code in the high
    // half. `klic`: the stored definition's key (low half its code) when `novy` is false.
    CUiKUsestavaFrm(qint32 pending, bool novy, quint32 klic, const CBoFormKontext& kontext,
                    QWidget* parent = nullptr);
    ~CUiKUsestavaFrm() override;

    void SetSluzby(Sluzby sluzby) { m_sluzby = std::move(sluzby); }
    CBoKUsestavaWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiListCtrlEx* GetSeznam() const { return m_seznam; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void OnInitialUpdate() override;
    void RegisterControls() override;
    void UpdateControls() override;
    bool ValidateAndSave() override;
    bool OnCommand(int prikaz) override;
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;

    // The list's rows from the edited columns; the index of the last row, 0 when a row could
    // not be inserted.
    int FillColumnList();
    void OnAddColumn();
    void OnEditColumn();
    void OnDeleteColumn();
    void OnMoveColumnUp();
    void OnMoveColumnDown();
    void OnDuplicateColumn();
    void OnExportStructure();
    void OnImportStructure();
    void OnItemFilter();
    void OnColumnListRClick(const QPoint& kde);

    // ---- references between columns (bits 17 and 18 with the order number in bits 20-26) ----
    static bool IsReference(const CAoUSestSloupec& s);
    // The order numbers `a` and `b` exchanged in every reference.
    static void SwapReferences(CBoVector<CAoUSestSloupec>& sloupce, int a, int b);
    // A column inserted at `poradi`: references to it and later grow by one.
    static void ShiftReferencesUp(CBoVector<CAoUSestSloupec>& sloupce, int poradi);
    // The column `poradi` removed: references above it shrink by one.
    static void ShiftReferencesDown(CBoVector<CAoUSestSloupec>& sloupce, int poradi);
    // The column moved from `stary` to `novy`: references to it follow it, the others are
    // renumbered as the removal and the insertion renumber the columns.
    static void MoveReferences(CBoVector<CAoUSestSloupec>& sloupce, int stary, int novy);
    // The heading of a copy: "Kopie - " and the heading, cut to 80 characters.
    static QString KopieNadpisu(const QString& nadpis);

private:
    quint8 skupina() const { return quint8(m_pending & 0xFFFF); }
    bool jenCteni() const;
    // The open firm's name, for the captions of the progress windows.
    QString nazevFirmy() const;
    int pocetSloupcu() const { return int(m_mapa.GetData().m_sloupce.GetSize()); }
    int vybranePoradi() const;
    // Opens the sheet for a new column (poradi 0) or the column; its result.
    int otevritSloupec(quint8 poradi, bool& zmenen, quint8& novePoradi);
    void navigace(int vysledek, int poradi);
    void vlozitKopii(CAoUSestSloupec sloupec);
    // False, with the clerk told so, when the definition has no room for another column.
    bool mistoProSloupec();
    void obnovit(qint64 vyber);
    void prohodit(int smer);

    CBoKontrolaMapa<CBoKUsestavaWiz> m_mapa;
    Sluzby m_sluzby;
    CUiListCtrlEx* m_seznam = nullptr;
    qint32 m_pending = 0;
    bool m_novy = false;
    quint32 m_klic = 0;
    int m_stranka = 0;
    CAoUSestSloupec m_schranka;
};
