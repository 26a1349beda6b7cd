#pragma once

#include "db/CDaoZulpasDataPracovnik.h"
#include "db/MediaRecordsFwd.h"

// The part of the data-access object that keeps the payment configuration and the media.
class CDaoZulpasDataMedia : public CDaoZulpasDataPracovnik
{
public:
    // -- chart of accounts and accounting media (UCETNI_OSNOVA, UCETNI_MEDIUM) --
    // Returns the new ucet_kod.
    qint32 InsertUcet(qint32 firma, quint8 druh, qint32 nakladovyUcet, quint16 infow,
                      const QString& skup, const QString& synt, const QString& anal,
                      const QString& text, quint16 infor, quint8 inf1, quint8 inf2, quint8 inf3,
                      const QString& syn1, const QString& syn2, const QString& syn3,
                      const QString& ana1, const QString& ana2, const QString& ana3);
    void UpdateUcet(qint32 firma, qint32 ucetKod, quint8 druh, quint16 infow, const QString& skup,
                    const QString& synt, const QString& anal, const QString& text, quint16 infor,
                    quint8 inf1, quint8 inf2, quint8 inf3, const QString& syn1, const QString& syn2,
                    const QString& syn3, const QString& ana1, const QString& ana2,
                    const QString& ana3);
    void DeleteUcet(qint32 firma, qint32 ucetKod);
    // Merges the firm's accounts into the debit-side (kind 1) and credit-side maps.
    void LoadUcetniOsnova(qint32 firma, CDaoUcty& md, CDaoUcty& dal);
    int FillUcetniMediaList(CListRowSink* list, int image);
    int LoadUcetniMedium(CAoUcetniMedium& medium);
    // The medium's row, then its report-list entry (`nazev` is the medium's display name).
    void UpdateUcetniMedium(const CAoUcetniMedium& medium, const QString& nazev);
    // Returns the new umedium_id.
    qint32 InsertUcetniMedium(const CAoUcetniMedium& medium, const QString& nazev);
    // The report-list entries, the record layout, then the medium.
    void DeleteUcetniMedium(qint32 umediumId);

    // ==== document data services: payment configuration and media ====
    // The media services work "in the current firm" of the period state (firm 0 without one).

    // -- payment configuration (PLATBY_KONFIG per firm, PLATBY_UTVARY per unit) --
    // Method 1 main account, 2 the account `bspojId`, 3 not paid; due days in working days from
    // the pay day; in a unit's row 100 as method, due days or priority defers to the firm.
    void InsertPlatbaKonfig(qint32 firma, quint16 kod, quint8 zpusob, qint16 splatDny,
                            qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr, qint32 str,
                            qint32 cin, qint32 zak);
    void UpdatePlatbaKonfig(qint32 firma, quint16 kod, quint8 zpusob, qint16 splatDny,
                            qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr, qint32 str,
                            qint32 cin, qint32 zak);
    // 1 and the row's values in the given outputs (ids NULL as 0); 0 and the outputs untouched
    // when there is no row.
    int LoadPlatbaKonfig(qint32 firma, quint16 kod, quint8* zpusob, qint16* splatDny,
                         qint16* priorita, qint32* bspojId, qint32* orgId, qint32* zdr, qint32* str,
                         qint32* cin, qint32* zak);
    // One row per payment code of the current firm (code, method, paying account, due day,
    // priority); the number of rows, 0 when none or when the list refuses a row.
    int FillListPlatbyKonfig(CListRowSink* list, int image);
    void InsertPlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8 zpusob, qint16 splatDny,
                           qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr, qint32 str,
                           qint32 cin, qint32 zak);
    // The rows of a new unit: one per payment code, all with the same values, as one unit.
    void InsertPlatbyUtvar(qint32 firma, qint32 utvar, quint8 zpusob, qint16 splatDny,
                           qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr, qint32 str,
                           qint32 cin, qint32 zak);
    void UpdatePlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8 zpusob, qint16 splatDny,
                           qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr, qint32 str,
                           qint32 cin, qint32 zak);
    void DeletePlatbyUtvar(qint32 firma, qint32 utvar);
    int LoadPlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8* zpusob, qint16* splatDny,
                        qint16* priorita, qint32* bspojId, qint32* orgId, qint32* zdr, qint32* str,
                        qint32* cin, qint32* zak);
    // The units' rows of one payment code in the current firm, as FillListPlatbyKonfig.
    int FillListPlatbyUtvary(CListRowSink* list, int image, quint16 kod);
    // Rebuilds the configuration of the current firm with the texts of the paying accounts.
    void LoadPlatbyKonfig(CBoPlatbyKonfig& konfig);

    // -- report-list entries of media (SESTAVY_LST with SESTAVY_ULST, SESTAVY_UDATA) --
    // Kinds: 1 accounting, 2 collecting, 3 payment medium.
    // Creates the entry of a medium in the current firm with one per-user row per user; 1, or 0
    // (nothing written) for another kind or when the kind's codes are all taken.
    int CreateMediumLst(qint32 mediumId, const QString& nazev, const QString& soubor,
                        const QString& expCesta, qint32 druh);
    // The entry's name and file text and the export path of its first per-user row; outputs
    // stay as they were when there is no entry.
    void ReadMediumLst(qint32 mediumId, QString* nazev, QString* soubor, QString* expCesta,
                       qint32 druh);
    void RenameMediumLst(qint32 mediumId, const QString& nazev, const QString& soubor,
                         const QString& expCesta, qint32 druh);
    void DeleteMediumLst(qint32 mediumId, qint32 druh);

    // -- collecting media (SBERNE_MEDIUM through VYBERSBMEDIA) and fee rows (POPLATKY) --
    // Every collecting medium of the current firm and user, with bank texts and fee table.
    void LoadSbernaMedia(std::map<qint32, CAoSberneMedium>& media);
    // Every collecting medium of the current firm, whichever users see it (no bank texts, no
    // fee table).
    void LoadSbernaMediaFirmy(std::map<qint32, CAoSberneMedium>& media);
    // Name, current account, fee account, next file number; the image by the medium's type
    // (1 to 4 take images[0] to images[3], another type image 0).
    int FillListSbernaMedia(CListRowSink* list, const int (&images)[4]);
    // Reads the medium whose id the record carries (for the current firm and user); a medium
    // without a payee gets one. 1, or 0 with the record untouched.
    int LoadSberneMedium(CAoSberneMedium& medium);
    // The new medium's id (the record keeps its own); 0 when nothing could be stored.
    qint32 InsertSberneMedium(const CAoSberneMedium& medium);
    void UpdateSberneMedium(const CAoSberneMedium& medium);
    void SetSberneMediumPrijemce(qint32 firma, qint32 mediumId, qint32 orgId);
    // Deletes the medium with its report-list entry, filters, fee rows and layout.
    void DeleteSberneMedium(qint32 mediumId);
    // Creates the payee organisation of the medium, named after it, with its current account.
    void CreatePrijemceMedia(qint32 firma, CAoSberneMedium& medium);
    void LoadSbernePoplatky(qint32 mediumId, CAoSberneMedium& medium);
    int LoadPoplatky(qint32 firma, qint32 mediumId, CBoVector<CAoPoplatek>& poplatky);
    void InsertPoplatek(qint32 firma, const CAoPoplatek& poplatek);
    void UpdatePoplatek(qint32 firma, const CAoPoplatek& poplatek);
    void DeletePoplatek(qint32 firma, const CAoPoplatek& poplatek);
    // Rates of the medium's fee rows times 100.
    void ScalePoplatkySazba(qint32 firma, qint32 mediumId);
    // Closes the medium's open fee rows on 31 August 2002 and adds the scale of the day after.
    void InsertPoplatky2002(qint32 firma, qint32 mediumId);

    // -- payment media (PLATEBNI_MEDIUM through VYBERPLMEDIA) --
    // Reads the medium whose id the record carries, for any user; 1, or 0 with the record
    // untouched.
    int LoadPlatebniMedium(CAoPlatebniMedium& medium);
    int FillListPlatebniMedia(CListRowSink* list, int image);
    void LoadPlatebniMedia(std::map<qint32, CAoPlatebniMedium>& media);
    qint32 InsertPlatebniMedium(const CAoPlatebniMedium& medium);
    void UpdatePlatebniMedium(const CAoPlatebniMedium& medium);
    void DeletePlatebniMedium(qint32 mediumId);

    // -- filters of collecting (FILTR_MEDIA) and payment media (FILTR_PMEDIA) --
    // Maps by filter id; `jenZakladni` keeps only the filters whose method word is 0.
    int LoadFiltrMediaList(qint32 firma, qint32 mediumId, CBoVector<CAoFiltrMedia>& filtry);
    void LoadAllFiltrMedia(std::map<qint32, CAoFiltrMedia>& filtry, bool jenZakladni);
    // The id fixed before the insert on the Oracle kind, else 0.
    qint32 InsertFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr);
    void UpdateFiltrMedia(qint32 firma, const CAoFiltrMedia& predchozi, const CAoFiltrMedia& filtr);
    void DeleteFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr);
    int LoadFiltrPMediaList(qint32 firma, qint32 mediumId, CBoVector<CAoFiltrPMedia>& filtry);
    void LoadFiltrPMediaMap(qint32 mediumId, std::map<qint32, CAoFiltrPMedia>& filtry,
                            bool jenZakladni);
    void LoadAllFiltrPMedia(std::map<qint32, CAoFiltrPMedia>& filtry, bool jenZakladni);
    int LoadFiltrPMedia(qint32 firma, qint32 filtrId, qint32* mediumId, qint32* zpusob,
                        QString* cisloUctu, QString* varsymb, QString* konsymb, QString* specsymb,
                        QString* popis, QString* cisloPobocky);
    qint32 InsertFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr);
    void UpdateFiltrPMedia(qint32 firma, const CAoFiltrPMedia& predchozi,
                           const CAoFiltrPMedia& filtr);
    void DeleteFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr);

    // -- record layouts of media (DETAIL_MEDIA) --
    // Appends the medium's fields by group and position; the number of rows read.
    int LoadDetailMedia(qint32 firma, qint32 mediumId, CBoVector<CAoVetnaPolozka>& hlavicka,
                        CBoVector<CAoVetnaPolozka>& detail, CBoVector<CAoVetnaPolozka>& pata,
                        qint32 druh);
    // The id fixed before the insert on the Oracle kind, else 0.
    qint32 InsertDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka);
    // Writes `polozka` into the row of `predchozi`.
    void UpdateDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka,
                           const CAoVetnaPolozka& predchozi);
    void DeleteDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka);
};
