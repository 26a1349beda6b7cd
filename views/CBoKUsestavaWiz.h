#pragma once

#include "common/CAoFiltrPolozka.h"
#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"
#include "forms/CAoKontrolaData.h"
#include "views/NavestiUzivSoubor.h"
#include "views/SeznamImport.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class CDaoProgress;
class CDaoZulpasData;

// The controller of one user-defined report: its header (name, group name, period, type,
// separator, the three output switches), its columns as edited beside the columns as stored,
// and for the SQL group its SELECT statement. It checks and saves them in one transaction and
// holds the firm's report lock while the definition is open. The definition travels between
// firms as a text file (after the user labels the columns show, a record 200 header, a record
// 201 per column and, for the item-level types, a record 202 per item of the item filter); the
// import fills the controller only (with the labels of the file stored in the firm), saving is
// left to the caller.
class CBoKUsestavaWiz : public CAoKontrolaData
{
public:
    static constexpr quint8 kSkupinaUzivatelske = 4;
    static constexpr quint8 kSkupinaSql = 6;
    static constexpr int kMaxNazev = 120;
    static constexpr int kMaxSql = 1020;
    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaNazev = 15428;
    static constexpr int kChybaObdobi = 15429;
    static constexpr int kChybaTyp = 15430;
    static constexpr int kChybaSqlChybi = 15514;
    static constexpr int kChybaSqlSyntaxe = 15515;
    static constexpr int kChybaNavesti = 16030;
    // Questions before a type change removes columns the new type cannot show.
    static constexpr int kOtazkaSkupinaPomer = 6800;
    static constexpr int kOtazkaSkupinaPolozka = 6801;
    // Label groups of the report values (bits of the catalogue's group word).
    static constexpr quint32 kSkupinaPomerInfo = 4;
    static constexpr quint32 kSkupinaPolozkaHodnoty = 4096;
    static constexpr quint32 kSkupinaPolozkaNastaveni = 8192;
    // Records of the definition file.
    static constexpr int kVetaHlavicka = 200;
    static constexpr int kVetaSloupec = 201;
    static constexpr int kVetaFiltr = 202;
    // The column flag that marks a column taken from a file into an indicator set.
    static constexpr quint32 kInfoImportovany = 0x800;

    CBoKUsestavaWiz(void*, qint32 id, const CAoParamDDX& param);
    ~CBoKUsestavaWiz() override;

    // A new definition under `kod` in the group.
    void InitNew(quint16 kod, quint8 skupina);
    // The stored definition: the key's low half is its code, the high half the existing flag.
    void Load(quint32 klic, quint8 skupina);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    // Forgets the definition and gives the report lock back.
    int ClearResults() override;
    void AfterLoad() override {}
    // Fills the period (6273), type (6274) and separator (6280) lists while they are empty.
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;
    static constexpr int kIdObdobi = 6273;
    static constexpr int kIdTyp = 6274;
    static constexpr int kIdOddelovac = 6280;
    // The texts of the list items: the period kind, report type and separator code added.
    static constexpr int kTextDruh = 61960;
    static constexpr int kTextTyp = 61980;
    static constexpr int kTextOddelovac = 61990;

    // A new report type chosen. Leaving type 2, or leaving the item-level types for another,
    // removes the columns of the values only those types have, after `zeptat` (given the
    // question's id) confirms; refused, the old type stays. Whether the new type was taken.
    bool OnTypeChanged(quint8 novy, const std::function<bool(int otazka)>& zeptat);
    // The type list's field callback: the type taken through OnTypeChanged with the question
    // given by SetOtazka (without one, a change that would remove columns is refused).
    int OnTypZmena(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    void SetOtazka(std::function<bool(int otazka)> otazka) { m_otazka = std::move(otazka); }
    // The group word of a report value in the label catalogue; 0 for an unknown id.
    static quint32 GetLabelGroup(qint32 navestiId);
    // Set when a type change removed columns; the form refills its list and clears it.
    bool IsSloupceZmeneny() const { return m_sloupceZmeneny; }
    void ClearSloupceZmeneny() { m_sloupceZmeneny = false; }

    // The file a definition is exported to: the definition's name by the program's one file-name
    // rule (NazevSouboru::VeSlozce) and ".TXT" in the archive folder; empty when the folder is
    // empty or nothing is left of the name.
    static QString ExportCesta(const QString& archiv, const QString& nazev);
    // The definition file's text: the labels the columns show, the header, the columns, the
    // item filter. `prubeh` gets one step per header, column and filter record, with the
    // definition's name, the column's heading or "Filtry".
    QString FormatText(CDaoProgress* prubeh = nullptr) const;
    // Writes the file; false when it could not be written.
    bool ExportText(const QString& cesta, CDaoProgress* prubeh = nullptr) const;
    // Reads a definition file into the controller line by line and stores the user labels it
    // carries (when its header is read). A faulty line ends the reading: the lines before it
    // have been taken, the labels stored stay. `automaticky` is asked once before the first
    // label record. `volba` gives the clerk's assignment of the labels when they are not
    // matched by name; `posun` the position in the file, in bytes of its length.
    using VolbaNavesti =
        std::function<CBoNavestiUzivImport::Volba(const CBoNavestiUzivImport& import)>;
    SeznamImportVysledek ImportText(const QString& cesta, std::function<bool()> automaticky,
                                    const std::function<void(const QString&)>& prubeh = {},
                                    const VolbaNavesti& volba = {},
                                    const std::function<void(qint64, qint64)>& posun = {});

    quint16 GetKod() const { return m_kod; }
    quint8 GetSkupina() const { return m_skupina; }
    bool IsExistujici() const { return m_existujici != 0; }
    quint16 GetInformace() const { return m_informace; }
    const CBoVector<CAoUSestSloupec>& GetUlozeneSloupce() const { return m_ulozene; }
    // The item filter read from a file, by filter type (1 codes, 2 insurance and tax); Save
    // writes it for the item-level report types and empties it.
    const CBoVector<CAoFiltrPolozka>& GetFiltr(quint8 typ) const
    {
        return typ == 1 ? m_filtr1 : m_filtr2;
    }
    // Report types whose rows are wage items: only they have an item filter.
    static bool IsTypPolozek(quint8 typ) { return typ == 3 || typ == 6 || typ == 7; }

    CBoVector<CAoUSestSloupec> m_sloupce; // edited, ordered by their order numbers 1..n
    QString m_nazev;
    QString m_trideni;
    QString m_sql;
    // The three output switches, 0 or 1 (bound to check boxes).
    qint32 m_vytvoritSoubor = 0;
    qint32 m_exportHlavicky = 0;
    qint32 m_mesiceRozlozene = 0;
    quint8 m_druh = 0; // the period the report is made for
    quint8 m_typ = 0;  // what one row of the report is
    quint16 m_oddelovac = 1;

private:
    void NacistSloupce();
    void Zamknout();
    void Odemknout();
    void UlozitFiltr(CDaoZulpasData& data);

    friend class UsestavaImportVeta;

    CBoVector<CAoUSestSloupec> m_ulozene;
    CBoVector<CAoFiltrPolozka> m_filtr1;
    CBoVector<CAoFiltrPolozka> m_filtr2;
    quint16 m_existujici = 0;
    quint8 m_skupina = 0;
    quint16 m_kod = 0;
    quint16 m_informace = 0;
    bool m_zamceno = false;
    bool m_sloupceZmeneny = false;
    std::function<bool(int otazka)> m_otazka;
};
