#pragma once

#include "common/CAoVeta.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/KonfiguraceTypes.h"

#include <array>
#include <optional>
#include <tuple>
#include <vector>

class CDaoStavKonfigPrijemce;
struct CAoStavKonfigHodnoty;

// The part of the data-access object that keeps the firm and its code lists: configuration
// tables, organisations, banks, addresses, cost objects, units, wage components and labels.
class CDaoZulpasDataFirma : public CDaoZulpasDataZaklad
{
public:
    // -- cost-centre budgets (STRED_ROZPOCET) --
    // Replaces the content of `rozpocet` with the firm's rows, in the database's order.
    void LoadStredRozpocet(qint32 firma, std::vector<CDaoStredRozpocetRow>& rozpocet);
    void SaveStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek);
    void InsertStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek);
    void UpdateStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek);
    void DeleteStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek);
    // Fills the budget list (mode 1 each row, 2 summed per cost object) with the rows of the
    // period's year; the labels of the values are the firm's code-list items of kind 19.
    // Returns the number of rows shown.
    int FillRozpocetList(CListRowSink* list, qint32 firma,
                         const std::vector<CDaoStredRozpocetRow>& rozpocet, const CAoObdobi& obdobi,
                         int mode, int imageDefault, int imageN, int imageD, int imageE,
                         int imageF);

    // -- currencies, countries, holidays (VALUTA_KURZ*, ZEME_PLATKOEF*, SVATEK) --
    // The loads append the firm's rows.
    void LoadValuty(qint32 firma, std::vector<CDaoValutaRow>& valuty);
    void LoadValutaKurzy(qint32 firma, std::vector<CDaoValutaKurzRow>& kurzy);
    void InsertValuta(qint32 firma, quint16 cislo, const QString& nazev, const QString& zkod);
    void InsertValutaKurzMes(qint32 firma, quint16 cislo, quint16 mesic);
    void UpdateValuta(qint32 firma, quint16 cislo, const QString& nazev, const QString& zkod);
    void UpdateValutaKurzMes(qint32 firma, quint16 cislo, quint16 mesic, quint8 jednotky,
                             qint32 kurz);
    // The month rows first, then the currency.
    void DeleteValuta(qint32 firma, quint16 cislo);
    void CreateValuta(qint32 firma, quint16 cislo, const QString& nazev, const QString& zkod,
                      quint16 mesic, quint8 jednotky, qint32 kurz);
    void LoadZeme(qint32 firma, std::vector<CDaoZemeRow>& zeme);
    void LoadZemeKoef(qint32 firma, std::vector<CDaoZemeKoefRow>& koeficienty);
    void InsertZeme(qint32 firma, quint16 cislo, const QString& zemeNazev,
                    const QString& mestoNazev, quint16 valuta);
    void InsertZemeKoefMes(qint32 firma, quint16 cislo, quint16 mesic);
    void UpdateZeme(qint32 firma, quint16 cislo, const QString& zemeNazev,
                    const QString& mestoNazev, quint16 valuta);
    void UpdateZemeKoefMes(qint32 firma, quint16 cislo, quint16 mesic, double koef, double relace);
    void DeleteZeme(qint32 firma, quint16 cislo);
    void CreateZeme(qint32 firma, quint16 cislo, const QString& zemeNazev,
                    const QString& mestoNazev, quint16 valuta, quint16 mesic, double koef,
                    double relace);
    void LoadSvatky(qint32 firma, std::vector<CDaoSvatekRow>& svatky);
    void InsertSvatek(qint32 firma, const CDaoSvatekRow& svatek);
    void UpdateSvatek(qint32 firma, const CDaoSvatekRow& svatek);
    void DeleteSvatek(qint32 firma, const COleDateTime& datum);
    // Inserts the public holidays of the year, Easter Monday last.
    void GenerateSvatky(qint32 firma, quint16 rok);

    // -- firm configuration (STAV_KONFIG) --
    // Reads the firm's row and hands its periods and jobs, then its settings, to the period
    // state. 1, or 0 when the firm has no row or it cannot be read (nothing is handed over).
    int LoadStavKonfig(qint32 firma, CDaoStavKonfigPrijemce& stav);
    void SaveUzavrenRok(qint32 firma, bool uzavren);
    // The twenty settings that the firm-data card edits (not the offices, periods or jobs),
    // in the caller's transaction scope.
    void SaveKonfig(qint32 firma, const CAoStavKonfigHodnoty& konfig);
    // The information bits and the decisive period of average earnings (the firm-settings card).
    void SaveKonfigInformace(qint32 firma, const CAoStavKonfigHodnoty& konfig);
    // The firm's offices by organisation kind 4, 3, 2, 6, 13 and 10, in that order; 0 for none.
    void SaveKonfigUrady(qint32 firma, const std::array<qint32, 6>& urady);
    // The new firm's row: all three periods at the month, the defaults of a new firm, no jobs
    // and no offices. A row the database refuses (one exists already) is not written. A month
    // the period code cannot hold (OverObdobiVKodu) is refused with std::runtime_error and
    // nothing is written.
    void InsertStavKonfig(qint32 firma, quint8 mesic, quint16 rok);
    // The processed month and year of the firm's row, in the caller's transaction scope.
    void SavePocitaneObdobi(qint32 firma, const CAoObdobi& obdobi);
    // Every employee of the firm gets the period key as its processed period.
    void SetPracPocitaneObdobi(qint32 firma, quint16 obdobiKod);
    // The month rows and the month tax rows of the firm (appended); 1, or 0 when the tax rows
    // cannot be opened.
    int LoadStavMes(qint32 firma, std::vector<CDaoStavMesRow>& mesice,
                    std::vector<CDaoStavDanRow>& dane);

    // -- pay-scale tariffs (TARIFNI_TRIDA, _T, _H) --
    void InsertTarifTrida(qint32 firma, quint8 cisloTridy, quint8 varianta, quint8 typ,
                          const QString& nazev, const QString& stupen, quint8 jazyk,
                          const COleDateTime& platnostOd, const CDaoTarifHodnoty& hodnoty);
    // A new validity of an existing class (closing the earlier rows), or a new class.
    void SaveTarifTrida(qint32 firma, quint8 cisloTridy, quint8 varianta, quint8 typ,
                        const QString& nazev, const QString& stupen, quint8 jazyk,
                        const COleDateTime& platnostOd, const CDaoTarifHodnoty& hodnoty,
                        CDaoTarifStav& stav);
    // Ends on `posledniDen` every row of the class and variant that is open or ends later.
    void CloseTarifTridaH(qint32 firma, quint8 cisloTridy, quint8 varianta, quint8 typ,
                          const COleDateTime& posledniDen);
    // Fills the tariff state for the current period and the kept history.
    void LoadTarifniTridy(qint32 firma, const CAoObdobi& aktualni, const CAoObdobi& historieOd,
                          CDaoTarifStav& stav);

    // -- wage-component settings --
    // Resets the current firm's component definitions to the catalogue's built-in attributes;
    // 1 when done, 0 when an exception interrupted it.
    int ResetNastaveniSlozek(CDaoSlozkyKatalog& katalog, CDaoProgress& progress);
    // Appends one message of list kind 37 per tariff salary that changed between the two
    // collections, dated the first day of the processed month.
    void LogZmenyTarifu(const CDaoTarifniPlaty& pred, const CDaoTarifniPlaty& po,
                        const CDaoSlozkyKatalog& katalog);

    // -- user code lists (UZIV_CISELNIK) --
    // A database error is discarded: the item is then not stored.
    void InsertUzivCiselnik(qint32 firma, quint8 druh, quint8 cislo, const QString& text,
                            const QString& stat, const QString& vkod, quint8 zruseno);
    void UpdateUzivCiselnik(qint32 firma, quint8 druh, quint8 cislo, const QString& text,
                            const QString& stat, const QString& vkod, quint8 zruseno);
    // Removes the item, or cancels it when a record refers to it (IsUzivCiselnikVolny) or the
    // database refuses to remove it.
    void DeleteUzivCiselnik(qint32 firma, quint8 druh, quint8 cislo);
    // 1 when no record refers to the item, else 0.
    int IsUzivCiselnikVolny(qint32 firma, quint16 kod);
    // The number of records that refer to the item (the budget labels count as none here).
    qint32 CountUzivCiselnikOdkazy(qint32 firma, quint16 kod);
    // The put rule of the built-in lists: a new key is inserted in order; a listed key takes
    // the item's text and statistical code, keeps its text code and keeps its flag unless that
    // is pending (CAoUzivCiselnik::kCekajici).
    static void PutUzivCiselnik(CAoUzivCiselnikList& list, const CAoUzivCiselnik& polozka);
    // The statistical code and flag of the first item with the id, when it is of the kind.
    static void SetUzivCiselnikStat(CAoUzivCiselnikList& list, quint8 druh, quint16 kod,
                                    const QString& stat, quint8 zruseno);
    // Marks every item of the kind (0: every kind) that is not cancelled as pending.
    static void MarkUzivCiselnikyRemove(CAoUzivCiselnikList& list, quint8 druh);
    // Drops the items still pending.
    static void RemoveMarkedUzivCiselniky(CAoUzivCiselnikList& list);
    // The differences between the lists written as rows of the current firm, in one transaction
    // scope (SaveUzivCiselnikDiff).
    void SaveUzivCiselnikyDiff(const CAoUzivCiselnikList& nova, const CAoUzivCiselnikList& stara,
                               quint8 mode);
    // The item lists of one step of the post-upgrade update of the firm's code lists.
    void PrepareUzivCiselniky700(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky704(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky800(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky802(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky804(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky900(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky902(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky904(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky906(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky1000(qint32 firma, CAoUzivCiselnikList& nova,
                                  CAoUzivCiselnikList& stara);
    // The built-in code lists (put every item of the kind's list into the list); without one
    // set, the program's own built-in lists (AddVestavenyCiselnik).
    using VestavenyCiselnik = std::function<void(quint8 druh, CAoUzivCiselnikList& list)>;
    void SetVestaveneCiselniky(VestavenyCiselnik apply) { m_vestaveneCiselniky = std::move(apply); }

    // -- the cache of the open firm's user code-list items --
    // Reads every row of the firm into the cache unless it is loaded; keys already cached stay.
    void LoadUzivCiselniky(qint32 firma);
    // Empties the cache and loads it again.
    void ReloadUzivCiselniky(qint32 firma);
    // Finds in the cache (which they do not load) among the items of the kind; with no match, or
    // for an empty text, item 0 of the list (kind x 256). A text ending in "*" matches the start
    // of the whole statistical code, any other text field 0 of it.
    quint16 FindUzivCiselnikStat(quint8 druh, const QString& text) const;
    quint16 FindUzivCiselnikVkod(quint8 druh, const QString& text) const;
    quint16 FindUzivCiselnikCislo(quint8 druh, quint8 cislo) const;
    // The find of the record field's text when the field is given (IsVetaPoleZadano); false and
    // `kod` untouched otherwise.
    bool ReadVetaUzivCiselnikStat(quint16& kod, quint8 druh, const CAoVeta& veta, int index,
                                  const CAoImportParam* param) const;
    bool ReadVetaUzivCiselnikVkod(quint16& kod, quint8 druh, const CAoVeta& veta, int index,
                                  const CAoImportParam* param) const;
    // Copies of the cached items of the kind (cancelled ones too), of numbers `od` to `do_` for
    // the range, added in order; the cache is not loaded.
    void GetUzivCiselnikDruh(quint8 druh, CAoUzivCiselnikList& list) const;
    void GetUzivCiselnikDruhRange(quint8 druh, CAoUzivCiselnikList& list, quint8 od,
                                  quint8 do_) const;
    // The answer of the statutory rules for one candidate (an item's number or a salary-table
    // kind) in the period the caller asks for: 0 not offered, 1 offered under the item's own
    // text, a string id above 1 offered under that entry's text. The rules live above the data
    // layer; the caller binds the period (and the salary-table kind) into the function.
    using NabidkaPravidel = std::function<int(quint8 cislo)>;
    // The cached items of kind 11 (pay regulation), whatever their flag, that the rules offer,
    // in cache order (the cache of the current firm is loaded first). Like every combo fill:
    // the id when exactly one item was added, else 0.
    int FillComboUpravaPlatu(CItemSink* combo, const NabidkaPravidel& pravidla);
    // The same for kind 12 (pay increase); an item the rules do not offer is still offered
    // under its own text when the firm's tariff tables of the period use its number
    // (`tarifPouziva`).
    int FillComboZvyseniPlatu(CItemSink* combo, const NabidkaPravidel& pravidla,
                              const std::function<bool(quint8 cislo)>& tarifPouziva);
    // The salary-table kinds 7, 0, 1, 2, 3, 4 and 6, in this order, that the rules name a text
    // for; the kind is the item data.
    int FillComboTarifTabulky(CItemSink* combo, const NabidkaPravidel& pravidla) const;
    // The cached item of the kind and id whatever its flag (a stored value no longer offered);
    // always 0.
    int AddComboUzivCiselnik(CItemSink* combo, quint8 druh, quint16 kod) const;
    // One row per cached kind: its name and item count, with the kind as item data; the rows
    // written, 0 as soon as one cannot be inserted.
    int FillListUzivCiselniky(CListRowSink* list, int image) const;

    // -- the built-in user code lists --
    // Every list common to the editions, with item 0 of the lists that have the usual one.
    static void FillVestaveneCiselniky(CAoUzivCiselnikList& list);
    // The built-in items of one kind (19 brings kind 20 along) put into the list: those of a
    // new firm's lists, the legal relations of the employments included.
    static void AddVestavenyCiselnik(quint8 druh, CAoUzivCiselnikList& list);
    static void FillZdravotniStav(CAoUzivCiselnikList& list);
    static void FillStaty(CAoUzivCiselnikList& list);
    static void FillDuchodRegistr(CAoUzivCiselnikList& list);
    static void FillPravniVztah(CAoUzivCiselnikList& list);
    static void FillKvalifikace(CAoUzivCiselnikList& list);
    static void FillPravniForma(CAoUzivCiselnikList& list);
    static void FillUpravaPlatu(CAoUzivCiselnikList& list);
    static void FillZvyseniPlatu(CAoUzivCiselnikList& list);
    static void FillRodinnyStav(CAoUzivCiselnikList& list);
    static void FillStupneVzdelani(CAoUzivCiselnikList& list);
    static void FillZdravotniStavOzp(CAoUzivCiselnikList& list);
    static void FillOboryVzdelani(CAoUzivCiselnikList& list);
    static void FillPracCinnostSkoly(CAoUzivCiselnikList& list);
    static void FillOkresyCssz(CAoUzivCiselnikList& list);
    static void FillRozpocet(CAoUzivCiselnikList& list);
    static void FillDruhZarizeni(CAoUzivCiselnikList& list);
    static void FillKraceniPraxe(CAoUzivCiselnikList& list);
    // The editions of the current firm's lists (ISPV, ISROPO, PAM-ID): the cache becomes the
    // edition's built-in items and the differences to the firm's cached items are written in
    // one transaction scope. The cache must hold the firm's items (LoadUzivCiselniky).
    void InitUzivCiselniky();
    void InitUzivCiselnikyIsropo();
    void InitUzivCiselnikyPamId();
    // What an edition would write, found without writing: the items it would add, change and
    // remove, and how many records refer to items whose text or statistical code it would
    // change (the meaning those records keep).
    enum class EdiceCiselniku
    {
        Ispv,
        Isropo,
        PamId
    };
    struct EdiceRozdil
    {
        int pridano = 0;
        int zmeneno = 0;
        int odstraneno = 0;
        qint32 odkazy = 0;
    };
    EdiceRozdil PorovnatEdici(EdiceCiselniku edice);

    // -- month and yearly state (STAV_MES, STAV_STAT, STAV_DEFAULT, STAV_OZP) --
    void SaveStavMes(qint32 firma, const CDaoStavMesRow& mes);
    void InsertStavMes(qint32 firma, const CDaoStavMesRow& mes);
    void UpdateStavMes(qint32 firma, const CDaoStavMesRow& mes);
    void DeleteStavMes(qint32 firma, const CDaoStavMesRow& mes);
    void InsertStavMesDefault(qint32 firma, const CAoObdobi& obdobi);
    // The loads replace the content of their collection; each returns 1.
    int LoadStavStat(qint32 firma, std::vector<CDaoStavStatRow>& stat);
    void SaveStavStat(qint32 firma, const CDaoStavStatRow& stat);
    void InsertStavStat(qint32 firma, const CDaoStavStatRow& stat);
    void UpdateStavStat(qint32 firma, const CDaoStavStatRow& stat);
    void DeleteStavStat(qint32 firma, const CDaoStavStatRow& stat);
    int LoadStavDefault(qint32 firma, std::vector<CDaoStavDefaultRow>& defaults);
    void SaveStavDefault(qint32 firma, const CDaoStavDefaultRow& row);
    void InsertStavDefault(qint32 firma, const CDaoStavDefaultRow& row);
    void UpdateStavDefault(qint32 firma, const CDaoStavDefaultRow& row);
    void DeleteStavDefault(qint32 firma, const CDaoStavDefaultRow& row);
    int LoadStavOzp(qint32 firma, std::map<qint16, CDaoStavOzpRok>& ozp);
    // Removes the year's rows per working time, then counts and writes the summary.
    void SaveStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn);
    void InsertStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn);
    void UpdateStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn);
    void DeleteStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn);
    // The year is the summary's.
    void SaveStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn, const CDaoStavOzpRow& doba);
    void InsertStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn, const CDaoStavOzpRow& doba);
    void UpdateStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn, const CDaoStavOzpRow& doba);
    void DeleteStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn, const CDaoStavOzpRow& doba);

    // -- events (STAV_MESSAGE) --
    void LoadStavMessages(qint32 firma, CAoStavMessageList& list);
    // The same for the messages valid from before `prvni` to after `druhe`; an empty date of a
    // message is an open end.
    void LoadStavMessagesValid(qint32 firma, CAoStavMessageList& list, const COleDateTime& prvni,
                               const COleDateTime& druhe);
    void InsertStavMessage(qint32 firma, qint16 cislo, qint16 platnost, qint16 typ,
                           const COleDateTime& platiOd, const COleDateTime& platiDo,
                           const QString& title, const QString& text, qint32 uzivatel);
    void UpdateStavMessage(qint32 firma, qint16 cislo, qint16 platnost, qint16 typ,
                           const COleDateTime& platiOd, const COleDateTime& platiDo,
                           const QString& title, const QString& text, qint32 uzivatel);
    void DeleteStavMessage(qint32 firma, qint16 cislo);
    // The number of rows, or 0 when the list refuses a row or a column.
    int FillStavMessageList(const CAoStavMessageList& list, CListRowSink* control, int imageAktivni,
                            int imageNeaktivni);

protected:
    // The firm's items of the kind whose numbers lie from `od` to `do_`, put into the set.
    void putUzivCiselniky(qint32 firma, quint8 druh, CAoUzivCiselnikList& list, quint8 od = 0,
                          quint8 do_ = 255);
    void applyVestavene(std::initializer_list<quint8> druhy, CAoUzivCiselnikList& list);
    // Empties both sets, puts the listed items of the firm into the new one and copies it.
    void beginUzivCiselniky(qint32 firma,
                            std::initializer_list<std::tuple<quint8, quint8, quint8>> rozsahy,
                            CAoUzivCiselnikList& nova, CAoUzivCiselnikList& stara);
    // The cached item of the id, read into the cache when missing; null when there is none.
    const CAoUzivCiselnik* findUzivCiselnik(qint32 firma, quint16 id);
    // An edition of the built-in lists: the firm's items (returned) give way in the cache to the
    // common built-in items; the end writes the differences, or puts the old items back into
    // the cache when the write fails.
    CAoUzivCiselnikList beginEdice();
    void endEdice(CAoUzivCiselnikList stara);
    // The edition's own items, put over the common built-in items of the list.
    static void putEdice(EdiceCiselniku edice, CAoUzivCiselnikList& list);
    // The combo fill of the period-dependent lists of kind `druh` (11 or 12).
    int fillComboPravidla(CItemSink* combo, const NabidkaPravidel& pravidla,
                          const std::function<bool(quint8 cislo)>& tarifPouziva, quint8 druh);

    VestavenyCiselnik m_vestaveneCiselniky;

public:
    // -- organisations (ORGANIZACE) and the organisation cache --
    // 1 and the row's values in the given outputs, or 0 with the outputs untouched. Reads the
    // table, never the cache.
    int LoadOrganizace(qint32 firma, qint32 org, CAoOrganizace* organizace,
                       qint16* okresKod = nullptr);
    // The organisation's number, accounting code and tax number, the texts that carry a payee's
    // symbols; all empty for id 0 or an organisation without a row.
    void LoadOrgTexty(qint32 firma, qint32 org, QString& text1, QString& text2, QString& text3);
    // The cache entry of the id in the open firm, read on a miss. An id without a row is
    // cached as an empty entry, so it is read once only.
    CAoOrganAdresa& GetOrganAdresa(qint32 org);
    // As GetOrganAdresa, but null when the table has no row with that id.
    const CAoOrganAdresa* FindOrganAdresa(qint32 org);
    // Display texts of the cached organisation; id 0 gives an empty text without a look-up.
    void GetOrganizaceNazev(qint32 org, QString& text);
    void GetOrganizaceNazevAdresa(qint32 org, QString& text);
    void GetOrganizaceKodAdresa(qint32 org, QString& text);
    void GetOrganizaceKod(qint32 org, QString& text);
    void GetOrganizaceMisto(qint32 org, QString& text);
    void GetOrganizaceAdresaText(qint32 org, QString& text);
    // The name-and-address text of the organisation when a connection of the open firm belongs
    // to it; else empty.
    QString GetBankSpojOrganizaceText(qint32 org);
    // The name-and-address text of the open firm's own organisation (kind 1); empty when there
    // is none or more than one.
    void GetFirmaOrganizaceText(QString& text);
    // The id of the firm's only organisation of the kind (0: any); 0 when none or several.
    qint32 FindOrganizaceIdByDruh(qint32 firma, quint8 druh);
    // The first cached, else the first stored organisation with the number and the given
    // texts (an empty one is not compared); 0 when none. The table is searched with the kind
    // always compared, the cache with kind 0 matching any kind.
    qint32 FindOrganizaceByIco(qint32 firma, quint8 druh, const QString& ico,
                               const QString& misto = {}, const QString& nazev = {},
                               const QString& dic = {});
    // The same by name, with the kind (0: any), place, short name and number compared when
    // given.
    qint32 FindOrganizaceByNazev(qint32 firma, quint8 druh, const QString& nazev,
                                 const QString& misto = {}, const QString& zkratka = {},
                                 const QString& ico = {});
    // The number of organisations of the kind (0: any) with the number (empty: any); the first
    // one's id goes to `org`, 0 when none.
    qint32 CountOrganizace(qint32 firma, quint8 druh, const QString& ico, qint32* org = nullptr);

    // While one lives (an operation that looks the same organisation up again and again, such
    // as an import naming every employee's insurer), the organisation table's answers to
    // FindOrganizaceByIco and FindOrganizaceIdByDruh are remembered by their question. Every
    // write of an organisation through this object forgets them, so an organisation added,
    // changed or removed meanwhile is found as the table gives it; the answers end with it.
    class PametOrganizaci
    {
    public:
        explicit PametOrganizaci(CDaoZulpasData& data);
        ~PametOrganizaci();
        PametOrganizaci(const PametOrganizaci&) = delete;
        PametOrganizaci& operator=(const PametOrganizaci&) = delete;

    private:
        friend class CDaoZulpasDataFirma;
        CDaoZulpasData& m_data;
        PametOrganizaci* m_vnejsi;
        std::map<std::tuple<qint32, quint8, QString, QString, QString, QString>, qint32> m_podleIco;
        std::map<std::pair<qint32, quint8>, qint32> m_podleDruhu;
    };

    // -- organisation writers, lists and ready-made organisations --
    // Inserts the organisation (its `okresKod` beside it), with the flags also its address and
    // its bank connection. The new id, or 0 when any of the rows was refused: then none of
    // them is left behind.
    qint32 InsertOrganizace(qint32 firma, bool sAdresou, bool sBankou,
                            const CAoOrganizace& organizace, qint16 okresKod,
                            const CAoAdresa& adresa, const class CAoBankSpojeni& spojeni);
    // Updates the organisation and its cache entry; with the flags also its existing address
    // and connection rows (none is inserted). Returns the id.
    qint32 UpdateOrganizace(qint32 firma, qint32 org, bool sAdresou, bool sBankou,
                            const CAoOrganizace& organizace, qint16 okresKod,
                            const CAoAdresa& adresa, const class CAoBankSpojeni& spojeni);
    // Deletes the organisation with its monthly tax rows, address and connections as one
    // unit. The cache entry stays until the caches are emptied.
    void DeleteOrganizace(qint32 firma, qint32 org);
    // Gives every organisation of the kind the country.
    void SetOrganizaceStatKod(qint32 firma, quint8 druh, quint16 statKod);
    // Refills the combo box: "<nezadáno>" (unless `potlacit`), the organisations of the kind
    // (0: all) with the number, then (unless `potlacit`) those with another number. Returns
    // the number of organisations with the number.
    int FillOrganizaceCombo(CItemSink* combo, qint32 firma, quint8 druh, const QString& ico,
                            bool potlacit);
    // Appends a row per organisation of the kind (0: all), image by the row's kind; with a
    // filter (blanks removed from it) only the rows with that number. The number of rows, 0
    // when the list refused one.
    int FillOrganizaceList(CListRowSink* list, const std::map<quint8, int>& obrazky, qint32 firma,
                           quint8 druh, QString* icoFiltr = nullptr);
    // Appends the organisations of every kind but 1 and 5: name, place, country.
    int FillOstatniOrganizaceList(CListRowSink* list, const std::map<quint8, int>& obrazky,
                                  qint32 firma);
    // Inserts a ready-made organisation of the open firm with its address and its bank
    // connection; the variable symbol comes from `varSymbol`, or from the number of the
    // reference organisation `vzor` (which also gives the place). Returns the new id.
    qint32 CreateOrganizace(qint32 vzor, quint8 druh, quint16 statKod, const QString& varSymbol,
                            const QString& nazev, const QString& misto, const QString& ico,
                            const QString& zkratka, const CAoAdresa& adresa, const QString& ucet,
                            const QString& ustav, const QString& konsymb);
    // The same with the name from the string table.
    qint32 CreateOrganizace(qint32 vzor, quint8 druh, quint16 statKod, const QString& varSymbol,
                            int nazevId, const QString& misto, const QString& ico,
                            const QString& zkratka, const CAoAdresa& adresa, const QString& ucet,
                            const QString& ustav, const QString& konsymb);

    // -- bank connections (BANK_SPOJ) --
    // The bank organisation's number, short name, name with place and place text. Returns the
    // id; 0 for id 0 (outputs emptied), for no such organisation (outputs untouched) and for
    // a bank without address (the place text untouched).
    qint32 GetBankaTexty(qint32 firma, qint32 banka, QString* ico, QString* zkratka,
                         QString* nazevMisto, QString* misto);
    // Appends every connection of the employee to the engine's list, in table order.
    void LoadBankSpojPrac(qint32 firma, qint32 pracovnik, class CBoOtevrenyPracovnik& stroj);
    // The organisation's first connection into `spojeni`; its id, or 0 (untouched) when none.
    qint32 LoadBankSpojOrg(qint32 firma, qint32 org, class CAoBankSpojeni* spojeni);
    // The connection into `spojeni`; 1, or 0 (untouched) when there is none.
    int LoadBankSpoj(qint32 firma, qint32 bspoj, class CAoBankSpojeni* spojeni);
    // The account text of the connection in the open firm; empty for id 0.
    QString FormatBankSpojText(qint32 bspoj);
    // The new id, 0 when the database refused the row (the error is shown).
    qint32 InsertBankSpojPrac(qint32 firma, qint32 pracovnik, const class CAoBankSpojeni& spojeni);
    // A connection owned by no one (employee 0), as a deduction's payee account.
    qint32 InsertBankSpojPrac(qint32 firma, const QString& ucet, const QString& ustav,
                              const QString& varsymb, const QString& konsymb,
                              const QString& specsymb, qint32 banka);
    qint32 InsertBankSpojOrg(qint32 firma, qint32 org, const class CAoBankSpojeni& spojeni);
    // With `precteno`, the connection as it was read: see UpdatePojistitel.
    // The account and specific symbol of the firm's connection `bspoj` (the savings bank's
    // conversion of accounts); inside the caller's scope, a refusal raised as CDaoException.
    void UpdateBankSpojUcet(qint32 firma, qint32 bspoj, const QString& ucet,
                            const QString& specsymb);
    void UpdateBankSpoj(qint32 firma, const class CAoBankSpojeni& spojeni,
                        const CAoBankSpojeni* precteno = nullptr);
    void UpdateBankSpoj(qint32 firma, qint32 bspoj, const QString& ucet, const QString& ustav,
                        const QString& varsymb, const QString& konsymb, const QString& specsymb,
                        qint32 banka);
    // Updates every connection of the organisation.
    void UpdateBankSpojOrg(qint32 firma, qint32 org, const class CAoBankSpojeni& spojeni);
    void SetBankSpojOrg(qint32 firma, qint32 bspoj, qint32 org);
    void SetBankSpojUcet(qint32 firma, qint32 bspoj, const QString& ucet, const QString& specsymb);
    void DeleteBankSpoj(qint32 firma, const class CAoBankSpojeni& spojeni);

    // -- addresses (ADRESA) --
    // Appends every address of the employee to the engine's list, in table order.
    void LoadAdresyPrac(qint32 firma, qint32 pracovnik, class CBoOtevrenyPracovnik& stroj);
    // The address OSDATA names as the contact address, else the first permanent one; empty
    // when none qualifies.
    CAoAdresa GetKontaktniAdresaPrac(qint32 firma, qint32 pracovnik);
    // The organisation's first address; empty when none.
    CAoAdresa LoadAdresaOrg(qint32 firma, qint32 org);
    // The organisation's first address into `adresa`; its id, or 0 (untouched) when none.
    qint32 LoadAdresaOrgPolozky(qint32 firma, qint32 org, CAoAdresa& adresa);
    // The new id, 0 when the database refused the row (the error is shown).
    qint32 InsertAdresaPrac(qint32 firma, qint32 pracovnik, const CAoAdresa& adresa);
    qint32 InsertAdresaOrg(qint32 firma, qint32 org, const CAoAdresa& adresa);
    // With `precteno`, the address as it was read: see UpdatePojistitel.
    void UpdateAdresa(qint32 firma, const CAoAdresa& adresa, const CAoAdresa* precteno = nullptr);
    // Updates the organisation's existing address rows; none is inserted.
    void UpdateAdresaOrg(qint32 firma, qint32 org, const CAoAdresa& adresa);
    void DeleteAdresa(qint32 firma, const CAoAdresa& adresa);
    void DeleteAdresyPrac(qint32 firma, qint32 pracovnik);

    // -- items of the user code lists (UZIV_CISELNIK), read by id --
    // Empty when the item does not exist.
    QString GetUzivCiselnikText(qint32 firma, quint16 id);
    // Field 0 of the item's statistical code.
    QString GetUzivCiselnikZkratka(qint32 firma, quint16 id);
    // Field 0, 1 or 2 of the statistical code; a larger number gives field 0.
    QString GetUzivCiselnikCast(qint32 firma, quint16 id, int cast);
    // The whole statistical code and the text code.
    QString GetUzivCiselnikStat(qint32 firma, quint16 id);
    QString GetUzivCiselnikVkod(qint32 firma, quint16 id);
    // The cached items of one list (kind) that are not cancelled, in the order of their ids, with
    // the id as item data (the cache is loaded first); the id when exactly one item was added,
    // else 0.
    int FillComboUzivCiselnik(CItemSink* combo, qint32 firma, quint8 druh);

    // The living memory of organisation look-ups, if any; see PametOrganizaci.
    PametOrganizaci* m_pametOrganizaci = nullptr;
    // Forgets what every living memory of organisation look-ups holds.
    void ZapomenoutOrganizace();

    // ==== document data services: cost objects, units, components, labels, locks ====
    // These services take the open firm, the current period and the period in use from the
    // period state (GetCasovyStav); without one there is no firm and no period, and every row
    // counts as valid. Types named "struct X" or "class X" are declared by that mention.

    // ---- cost objects (STRED_CINZAK), one cache per kind ----
    static constexpr quint8 kDruhZdroj = 110;   // cost source
    static constexpr quint8 kDruhStred = 100;   // cost centre
    static constexpr quint8 kDruhCinnost = 101; // activity
    static constexpr quint8 kDruhZakazka = 102; // job order

    // 1 with the row's values (NULL ids and amounts as 0), or 0 (values untouched) when there
    // is no such row. `hodnoty` may be null.
    int LoadStredCinnZak(qint32 firma, qint32 id, struct CDaoStredCinnZakHodnoty* hodnoty);
    // Writes a new row through its table binding; the new id, or 0 when the row could not be
    // written (the error was shown). Joins the caller's transaction.
    qint32 InsertStredCinnZak(bool updateCache, qint32 firma,
                              const CDaoStredCinnZakHodnoty& hodnoty);
    // Rewrites the row in a scope of its own; the row keeps its kind whatever `hodnoty` says.
    void UpdateStredCinnZak(bool updateCache, qint32 firma, qint32 id,
                            const CDaoStredCinnZakHodnoty& hodnoty);
    // Keeps the cost centre that the unit form created with a unit in step with the unit.
    void UpdateStredZUtvaru(bool updateCache, qint32 firma, qint32 id, const QString& nazev,
                            const QString& ucetniKod, const QString& statNuts, qint16 druhZar,
                            const COleDateTime& platnostOd, const COleDateTime& platnostDo);
    // Deletes without asking whether anything uses it (CanDeleteStredCinnZak does).
    void DeleteStredCinnZak(bool updateCache, qint32 firma, qint32 id);
    // 0 when an item of the current month names the cost object or it is the last of its kind.
    int CanDeleteStredCinnZak(qint32 firma, qint32 id);
    qint32 CountStredDivize(qint32 firma, qint32 divize);

    // Reads the firm's rows of the kind (0: of every kind) unless the cache holds them.
    void LoadStredCinnZakCache(qint32 firma, quint8 druh);
    // The row of the current firm, cached; none when there is no such row.
    const CAoUtvaryInfo* LoadStredCinnZakToCache(qint32 id, quint8 druh);
    const CAoUtvaryInfo* CacheStredCinnZak(qint32 id, const CDaoStredCinnZakHodnoty& hodnoty);
    const CAoUtvaryInfo* CacheStredCinnZakRow(const class CDaoStredCinnZak& rs);
    // Rewrites the cached texts, workplace kind and dates of an entry that is cached.
    void RefreshStredZUtvaru(qint32 id, quint8 druh, const QString& nazev, const QString& ucetniKod,
                             const QString& statNuts, qint16 druhZar,
                             const COleDateTime& platnostOd, const COleDateTime& platnostDo);
    void UncacheStredCinnZak(quint8 druh, qint32 id);

    // Look-ups from the caches; the Lookup members read the row on a miss.
    QString LookupZdrojText(qint32 id);
    QString LookupStredText(qint32 id);
    QString LookupCinnostText(qint32 id);
    QString LookupZakazkaText(qint32 id);
    QString GetZdrojText(qint32 id) const;
    QString GetStredText(qint32 id) const;
    QString GetCinnostText(qint32 id) const;
    QString GetZakazkaText(qint32 id) const;
    QString GetZdrojUcetniKod(qint32 id) const;
    QString GetStredUcetniKod(qint32 id) const;
    QString GetCinnostUcetniKod(qint32 id) const;
    QString GetZakazkaUcetniKod(qint32 id) const;
    // The account code up to its first ";".
    QString GetZdrojUcetniKodCast(qint32 id) const;
    QString GetStredUcetniKodCast(qint32 id) const;
    QString GetCinnostUcetniKodCast(qint32 id) const;
    QString GetZakazkaUcetniKodCast(qint32 id) const;
    // The lowest id whose name is exactly the text; 0 when none.
    qint32 FindZdrojId(const QString& nazev) const;
    qint32 FindStredId(const QString& nazev) const;
    qint32 FindCinnostId(const QString& nazev) const;
    qint32 FindZakazkaId(const QString& nazev) const;
    // The cached entry; kept only until the caches are cleared.
    const CAoUtvaryInfo* FindZdroj(qint32 id) const;
    const CAoUtvaryInfo* FindStred(qint32 id) const;
    const CAoUtvaryInfo* FindCinnost(qint32 id) const;
    const CAoUtvaryInfo* FindZakazka(qint32 id) const;
    qint32 GetPrvniStredId() const;
    qint32 GetPrvniCinnostId() const;
    qint32 GetPrvniZakazkaId() const;
    qint32 GetStredDivizeId(qint32 id) const;
    qint16 GetStredDruhZar(qint32 id) const;
    qint32 LookupStredDivizeId(qint32 id);

    // Append the entries valid in the period in use, and the selected one, in ascending id
    // order (name as text, id as item data); the id when exactly one item was added, else 0.
    int FillComboZdroj(CItemSink* combo, qint32 firma, qint32 vybrany);
    int FillComboStred(CItemSink* combo, qint32 firma, qint32 vybrany);
    int FillComboCinnost(CItemSink* combo, qint32 firma, qint32 vybrany);
    int FillComboZakazka(CItemSink* combo, qint32 firma, qint32 vybrany);
    int FillListBoxZdroj(CItemSink* list, qint32 firma, qint32 vybrany);
    int FillListBoxStred(CItemSink* list, qint32 firma, qint32 vybrany);
    int FillListBoxCinnost(CItemSink* list, qint32 firma, qint32 vybrany);
    int FillListBoxZakazka(CItemSink* list, qint32 firma, qint32 vybrany);
    // All four kinds into one combo box: sources, centres, activities, job orders.
    int FillComboStredCinnZak(CItemSink* combo, qint32 firma, qint32 vybrany);
    // The configuration list of the current firm's cost objects; the number of rows, 0 when a
    // row could not be inserted.
    int FillListStredCinnZak(CListRowSink* list, int imageZdroj, int imageStred, int imageCinnost,
                             int imageZakazka);

    // ---- divisions (DIVIZE_STRED) ----
    int LoadDivizeStred(qint32 firma, qint32 id, struct CDaoDivizeHodnoty* hodnoty);
    qint32 InsertDivizeStred(bool updateCache, qint32 firma, const CDaoDivizeHodnoty& hodnoty);
    void UpdateDivizeStred(bool updateCache, qint32 firma, qint32 id,
                           const CDaoDivizeHodnoty& hodnoty);
    // Leaves the cost centres that name the division as they are.
    void DeleteDivizeStred(bool updateCache, qint32 firma, qint32 id);
    void LoadDivizeCache(qint32 firma);
    const CAoUtvaryInfo* LoadDivizeToCache(qint32 id);
    const CAoUtvaryInfo* CacheDivize(qint32 id, const CDaoDivizeHodnoty& hodnoty);
    const CAoUtvaryInfo* CacheDivizeRow(const class CDaoDivizeStred& rs);
    void UncacheDivize(qint32 id);
    QString LookupDivizeText(qint32 id);
    QString GetDivizeText(qint32 id) const;
    QString GetDivizeUcetniKod(qint32 id) const;
    QString GetDivizeUcetniKodCast(qint32 id) const;
    qint32 FindDivizeId(const QString& nazev) const;
    const CAoUtvaryInfo* FindDivize(qint32 id) const;
    // With 0 the lowest cached division, else the division of the cost centre.
    qint32 GetDivizeIdProStred(qint32 stred);
    int FillComboDivize(CItemSink* combo, qint32 firma, qint32 vybrany);
    int FillListBoxDivize(CItemSink* list, qint32 firma, qint32 vybrany);
    int FillListDivize(CListRowSink* list, int image);

    // ---- units (UTVAR) ----
    int LoadUtvar(qint32 firma, qint32 id, struct CDaoUtvarHodnoty* hodnoty);
    // Also creates the unit's payment rows, which defer to the firm's payment settings.
    qint32 InsertUtvar(bool updateCache, qint32 firma, const CDaoUtvarHodnoty& hodnoty);
    void UpdateUtvar(bool updateCache, qint32 firma, qint32 id, const CDaoUtvarHodnoty& hodnoty);
    // Deletes the unit's payment rows and the unit; CanDeleteUtvar is the caller's check.
    void DeleteUtvar(bool updateCache, qint32 firma, qint32 id);
    void LoadUtvarCache(qint32 firma);
    const CAoUtvaryInfo* LoadUtvarToCache(qint32 id);
    // The entry's scope flag comes from the unit-owner filter (m_omezeniUtvar) at this moment.
    const CAoUtvaryInfo* CacheUtvar(qint32 id, const CDaoUtvarHodnoty& hodnoty);
    const CAoUtvaryInfo* CacheUtvarRow(const class CDaoUtvar& rs);
    void UncacheUtvar(qint32 id);
    QString LookupUtvarText(qint32 id);
    QString GetUtvarText(qint32 id) const;
    QString GetUtvarUcetniKod(qint32 id) const;
    QString GetUtvarUcetniKodCast(qint32 id) const;
    qint32 FindUtvarId(const QString& nazev) const;
    qint32 FindUtvarIdPodleKodu(const QString& ucetniKod) const;
    const CAoUtvaryInfo* FindUtvar(qint32 id) const;
    bool IsUtvarSkupina1(qint32 id) const;
    qint32 FindUtvarIdPodleZeme(qint16 zeme) const;
    // True when no unit of the open firm settles on the preliminary pay date (settlement
    // group 1); the unit cache is read first when it is still empty.
    bool IsBezSkupiny1();
    qint16 GetUtvarZeme(qint32 id) const;
    qint32 GetUtvarZdroj(qint32 id) const;
    qint32 GetUtvarStred(qint32 id) const;
    qint16 GetUtvarDruhZar(qint32 id) const;
    // Units valid in the period in use that the user may see, and the selected one; `uzivatel`
    // does not change the fill.
    int FillComboUtvar(CItemSink* combo, qint32 firma, qint32 uzivatel, qint32 vybrany);
    int FillListBoxUtvar(CItemSink* list, qint32 firma, qint32 vybrany);
    // As FillComboUtvar among the units of group 1 (`skupina1`) or of the other groups.
    int FillComboUtvarSkupina(CItemSink* combo, qint32 firma, qint32 uzivatel, qint32 vybrany,
                              bool skupina1);
    // The valid units the user is responsible for.
    int FillComboUtvarUzivatel(CItemSink* combo, qint32 firma, qint32 uzivatel);
    // As FillComboUtvarUzivatel among the units of group 1 (`skupina1`) or of group 0.
    int FillComboUtvarUzivSkupina(CItemSink* combo, qint32 firma, qint32 uzivatel, bool skupina1);

    // ---- unit administration ----
    // The configuration list of the current firm's units with their responsible users and the
    // assignments of the current month; the number of rows, 0 when a row was refused. A unit
    // abroad shows its country from `valuty` (the currency state; none: the note).
    int FillListUtvary(CListRowSink* list, int image, const class CDaoValutyTexty* valuty);
    // Rewrites the row of one unit; 1, or 0 (list unchanged) when the unit does not exist.
    int SetListUtvarRow(CListRowSink* list, qint32 id, int image, int row,
                        const CDaoValutyTexty* valuty);
    // 0 when an assignment item of any month names the unit, else 1.
    int CanDeleteUtvar(qint32 firma, qint32 id);
    qint32 CountZarazeniUtvar(qint32 firma, qint32 id, bool vsechnyMesice,
                              CDaoODBCRecordset* rs = nullptr);
    qint32 CountUtvaryJinychUzivatelu(qint32 uzivatel) const;
    // Hands the user's units to the first other user with the role bit 4 (back: that user's
    // units to the user). Joins the caller's transaction; the unit cache is left as it is.
    void PrevedUtvaryUzivatele(qint32 firma, qint32 uzivatel, bool zpet);
    // The login name of the firm's user; empty when there is no such user.
    QString GetUzivatelJmeno(qint32 firma, qint32 uzivatel);
    // The first user of the firm, in table order, other than `uzivatel` whose role has the
    // bit 4 (sees every unit), with the login name into `jmeno`; 0 when there is none.
    qint32 FindJinyAdministrator(qint32 firma, qint32 uzivatel, QString* jmeno = nullptr);
    // Stores the user's note lines (UZIVATEL [poznamka], cut to its 255 characters) in a
    // transaction scope of its own.
    void SaveUzivatelPoznamka(qint32 firma, qint32 uzivatel, const QString& poznamka);
    // "(country, city)" of a unit abroad from the tables; empty when unknown.
    QString GetUtvarZemeText(qint32 firma, qint32 id, qint16* valuta = nullptr);
    // The currency's abbreviation into `zkod` when the currency exists; always 0.
    int GetValutaZkod(qint32 firma, qint16 valuta, QString* zkod);

    // ---- wage-component definitions and texts ----
    void LoadPopisSlozkaH(qint32 firma, class CDaoSlozkyCil& katalog);
    // The texts of the language (the logged-in user's), then the built-in layouts.
    void LoadPopisSlozkaT(qint32 firma, quint8 jazyk, CDaoSlozkyCil& katalog);
    // The code, its definition and its texts; a language other than Czech gets the Czech row
    // too. Joins the caller's transaction.
    void InsertPopisSlozka(qint32 firma, quint16 kod, const struct CDaoPopisSlozkaHodnoty& popis,
                           const struct CDaoPopisSlozkaTexty& texty);
    // As InsertPopisSlozka with the texts of a string-table entry (name, short name, shortcut
    // separated by line breaks).
    void InsertPopisSlozkaRes(qint32 firma, quint16 kod, const CDaoPopisSlozkaHodnoty& popis,
                              quint8 jazyk, const QString& mnemo, int textId);
    // Rewrites the definition and the texts of the language, in a scope of its own.
    void UpdatePopisSlozka(qint32 firma, quint16 kod, const CDaoPopisSlozkaHodnoty& popis,
                           const CDaoPopisSlozkaTexty& texty);
    // Changes what `zmena` selects in every definition whose code lies between the bounds
    // (both included); the new values come from `hodnoty`. A scope of its own.
    void ChangePopisSlozkaRange(qint32 firma, const struct CDaoPopisSlozkaZmena& zmena,
                                quint16 kodOd, quint16 kodDo,
                                const CDaoPopisSlozkaHodnoty& hodnoty);
    // The name, short name and shortcut of the code in every language.
    void UpdatePopisSlozkaTexty(qint32 firma, quint16 kod, const QString& nazev,
                                const QString& zkratka, QChar zkrklav);
    void SetPopisSlozkaInformace(quint16 kod, qint32 firma, quint16 informace);
    // Bits 6 to 15 of the catalogue's word with the code's built-in default word.
    void ResetPopisSlozkaInformace(quint16 kod, qint32 firma, const CDaoSlozkyCil& katalog);
    void SetPopisSlozkaVypocet(quint16 kod, qint32 firma, quint8 vypocet);
    // Set or clear one bit of the information word in one statement; a bit already in that
    // state is left alone.
    void SetPopisSlozkaInfoBit(quint16 kod, qint32 firma, quint16 bit);
    void ClearPopisSlozkaInfoBit(quint16 kod, qint32 firma, quint16 bit);
    void SetPopisSlozkaInfStatist(quint16 kod, qint32 firma, quint32 maska);
    void SetPopisSlozkaInfStat104(quint16 kod, qint32 firma, quint32 maska);
    // Stored items of the code (MZDA, NEPRIT, DAN, then SRAZKA; the first count above 0).
    qint32 CountPopisSlozkaUsage(qint32 firma, quint16 kod);
    // The code with its definition and its texts in every language.
    void DeletePopisSlozka(quint16 kod, qint32 firma);
    int ExistsPopisSlozka(quint16 kod, qint32 firma);
    qint32 CountPopisSlozkaTJazyk(qint32 firma, quint8 jazyk);
    qint32 CountPopisSlozkaT(qint32 firma, quint8 jazyk, quint16 kod);
    // Creates or refreshes the firm's text rows of the language from its Czech rows: built-in
    // codes get the language's string-table texts, the others the Czech texts. `knihovna`
    // reads a text of the language by string id (true when found); none reads the program's
    // string tables of the language.
    void FillPopisSlozkaJazyky(qint32 firma, quint8 jazyk,
                               const std::function<bool(QString&, int)>& knihovna = {});
    // The built-in component codes with their string ids (20000 + code).
    static std::map<quint16, int> GetVestaveneTextySlozek();

    // ---- user labels and their filters ----
    static constexpr qint16 kPrvniNavesti = 2000; // codes below come only from the import
    // The new label's code; 0 (nothing written) when no code is free.
    qint16 InsertNavestiUziv(qint32 firma, const QString& nazev, const QString& poznamka,
                             bool dolniRada);
    void UpdateNavestiUziv(qint32 firma, qint16 kod, const QString& nazev, const QString& poznamka);
    // Deletes the label with its filter; labels below 2000 stay.
    void DeleteNavestiUziv(qint32 firma, qint16 kod);
    // 0, or the message 16028 (a user report uses it) or 16029 (another label refers to it).
    int CheckNavestiPouziti(qint32 firma, qint16 kod);
    qint16 FindNavestiUziv(qint32 firma, const QString& nazev);
    static qint16 FindNavestiInMap(const std::map<qint16, class CAoNavestiUziv>& navesti,
                                   const QString& nazev);
    int ReadNavestiUziv(qint32 firma, qint16 kod, QString* nazev, QString* poznamka);
    int LoadNavestiUziv(qint32 firma, CAoNavestiUziv& navesti);
    int LoadNavestiNames(std::map<qint16, QString>& nazvy, qint32 firma);
    int LoadNavestiUzivMap(std::map<qint16, CAoNavestiUziv>& navesti, qint32 firma);
    // The current firm's labels by name; low-code labels show `imageDolniRada`.
    int FillNavestiList(CListRowSink* list, int image, int imageDolniRada);
    // Every label but `vynechat`; the number of labels read.
    int FillNavestiCombo(CItemSink* combo, qint32 firma, qint16 vynechat);
    int InsertNavestiFiltr(qint32 firma, const struct CDaoFiltrNavestiPolozka& polozka);
    void UpdateNavestiFiltr(qint32 firma, const CDaoFiltrNavestiPolozka& polozka);
    void DeleteNavestiFiltr(qint32 firma, const CDaoFiltrNavestiPolozka& polozka);
    // Fills the set with the label's filter, the referred labels' filters nested (flat: the
    // references as items); the number of items loaded. A label that refers back to one being
    // loaded adds nothing.
    int LoadNavestiFiltr(qint16 kod, qint32 firma, class CDaoFiltryNavestiCil& filtry, bool plochy);
    // 1 when the label's references, followed from the label, reach no label twice, else 0.
    int CheckNavestiCyklus(qint32 firma, qint16 kod);

protected:
    // The open firm and whether the entry is valid in the period in use (GetCasovyStav).
    qint32 firmaSluzeb() const;
    bool platnyVObdobiVUziti(const CAoUtvaryInfo& info) const;
    UtvaryCache& cacheStredu(quint8 druh);
    const UtvaryCache* cacheStredu(quint8 druh) const;
    bool& nactenoStredu(quint8 druh);
    // Adds the cache's entries that pass `vyber` through `pridat` in ascending id order,
    // counting the added items and keeping the last added id.
    static void naplnitZCache(const UtvaryCache& cache,
                              const std::function<bool(qint32, const CAoUtvaryInfo&)>& vyber,
                              const std::function<int(const QString&, qint32)>& pridat, int& pocet,
                              qint32& posledni);
    int naplnitStred(quint8 druh, qint32 firma, qint32 vybrany,
                     const std::function<int(const QString&, qint32)>& pridat);
    int naplnitDivize(qint32 firma, qint32 vybrany,
                      const std::function<int(const QString&, qint32)>& pridat);
    int naplnitUtvary(qint32 firma, const std::function<bool(qint32, const CAoUtvaryInfo&)>& vyber,
                      const std::function<int(const QString&, qint32)>& pridat);
    // Opens the recordset on the filter and calls `radek` per row; a failure ends the program.
    void nacistRadky(CDaoODBCRecordset& rs, const class CDaoRowFilter& filter, const QString& sort,
                     const std::function<void()>& radek);
    // Opens the recordset on the filter and calls `prvni` with the first row; 1, or 0 without
    // a row. A failure ends the program.
    int nacistPrvniRadek(CDaoODBCRecordset& rs, const CDaoRowFilter& filter,
                         const std::function<void()>& prvni);
    static const CAoUtvaryInfo* najdiVCache(const UtvaryCache& cache, qint32 id);
    // The account code up to its first ";".
    static QString ucetniKodCast(const QString& ucetniKod);
    // Adding an item with its id to a combo box or a list box; 1 when the control took it.
    static std::function<int(const QString&, qint32)> doComba(CItemSink* combo);
    static std::function<int(const QString&, qint32)> doListBoxu(CItemSink* list);
    // Column 4 of the unit list: the country text of a unit abroad, else the note.
    QString utvarZemeSloupec(qint16 zeme, const QString& poznamka,
                             const CDaoValutyTexty* valuty) const;
    void zmenitInfoBit(quint16 kod, qint32 firma, quint16 bit, bool nastavit);
    // A code whose text row in another language keeps the firm's own texts.
    static bool IsChranenyTextSlozky(quint16 kod);
    // The labels on the way to the one being loaded, and the labels a cycle check has reached.
    struct NavestiCesta;
    struct NavestiNavstivene;
    int nacistFiltrNavesti(qint16 kod, qint32 firma, CDaoFiltryNavestiCil& filtry, bool plochy,
                           const NavestiCesta* cesta);
    int checkNavestiCyklus(qint32 firma, qint16 kod, NavestiNavstivene& navstivene);
};
