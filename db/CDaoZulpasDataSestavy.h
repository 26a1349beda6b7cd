#pragma once

#include "db/CDaoZulpasDataFirma.h"

#include <optional>
#include <vector>

// The part of the data-access object that supports the reports: the message list of a
// processing run and the report definitions, lists and settings.
class CDaoZulpasDataSestavy : public CDaoZulpasDataFirma
{
public:
    // ==== message list of a processing run ====
    // Long runs collect their messages per firm, user and list kind in ZSEST_VYUCT_ZMENY
    // through the connection's kept recordset: Begin, any number of appends, End. The firm,
    // the user, the periods and the open employee come from the period state (GetCasovyStav).

    // Sets the recordset's filter to the user's messages of the kind; with `smazat` deletes
    // them; marks the report data `kodData` as not yet made; opens the recordset unless open.
    void BeginVyuctZmeny(quint16 kodLst, quint16 kodData, bool smazat);
    // A message about the employee open in the payroll engine (employee 0 with empty names when
    // none is open). While no list is begun nothing is written. A database error is shown and
    // the message lost; the run goes on.
    void AddVyuctZmena(quint16 kodLst, const QString& text, const COleDateTime& datum);
    // A message about the given employee (0 for none) with its two name texts.
    void AddVyuctZmenaPrac(quint16 kodLst, qint32 pracovnik, const QString& jmeno,
                           const QString& text2, const QString& text, const COleDateTime& datum);
    // Closes the recordset and records the report data `kodData` as made now for the period in
    // use; returns 0.
    int EndVyuctZmeny(quint16 kodData);

    // -- report definitions (SESTAVY_LST, SESTAVY_ULST, SESTAVY_UDATA) --
    void FillBuiltinSestavy(CDaoVestaveneSestavy& map, bool skupiny);
    static void AddBuiltinSestava(CDaoVestaveneSestavy& map, bool skupiny, quint16 kodLst,
                                  quint16 kodData, int nazevId, quint8 typ, quint8 druh,
                                  quint8 skupina, quint8 tisknout, quint8 tridit, quint8 papir,
                                  const QString& lstParam, quint16 informace);
    void RegisterSestava(qint32 firma, const std::vector<qint32>& uzivatele, quint16 kodLst,
                         const CDaoVestavenaSestava& sestava);
    // The users' rows of the definition, inserting those missing.
    void RegisterSestavaUzivatelu(qint32 firma, const std::vector<qint32>& uzivatele,
                                  quint16 kodLst, const CDaoVestavenaSestava& sestava);
    void RegisterBuiltinSestava(qint32 firma, const std::vector<qint32>& uzivatele,
                                const CDaoVestaveneSestavy& map, quint16 kodLst);
    // The settings and data-state rows of every built-in report the firm's list has, for a
    // user made after the firm: without them his report lists are empty.
    void RegisterSestavyUzivatele(qint32 firma, qint32 uzivatel);
    // Reads the ids of the current firm's users into `uzivatele` and registers every entry of
    // the map for them; returns 1.
    int RegisterBuiltinSestavy(const CDaoVestaveneSestavy& map, std::vector<qint32>& uzivatele);
    int ExistsSestavaLst(qint32 firma, quint16 kodLst);
    int ExistsSestavaULst(qint32 firma, quint16 kodLst, qint32 uzivatel);
    int ExistsSestavaUData(qint32 firma, quint16 kodData, qint32 uzivatel);
    // 1 with the outputs set when the definition and the current user's row exist, else 0.
    int LoadSestavaLst(qint32 firma, quint16 kodLst, QString& nazev, QString& trideni, quint8& druh,
                       quint8& tridit, quint16& oddelovac, quint16& informace);
    void InsertSestavaLst(qint32 firma, quint16 kodLst, quint16 kodData, quint8 typ,
                          const QString& nazev, const QString& trideni, const QString& soubor,
                          quint8 druh, quint8 skupina, qint32 subjekt, quint16 informace,
                          quint16 oddelovac);
    void UpdateSestavaLst(qint32 firma, quint16 kodLst, quint16 kodData, quint8 typ,
                          const QString& nazev, const QString& trideni, quint8 druh,
                          quint16 oddelovac, quint16 informace);
    void UpdateSestavaLstNazev(qint32 firma, quint16 kodLst, quint16 kodData, const QString& nazev,
                               const QString& trideni);
    void SetSestavaInformace(quint16 kodLst, quint16 informace);
    void SetSestavaTrideni(quint16 kodLst, const QString& trideni);
    // Reports made by users; false (0) when a database error interrupted the operation.
    bool InsertUzivSestava(quint16 kodLst, quint16 kodData, quint8 typ, const QString& nazev,
                           const QString& trideni, quint8 druh, quint8 tridit, quint16 oddelovac,
                           quint16 informace, quint8 skupina, bool vybraniUzivatele);
    bool UpdateUzivSestava(quint16 kodLst, quint8 typ, const QString& nazev, const QString& trideni,
                           quint8 druh, quint8 tridit, quint16 oddelovac, quint16 informace,
                           quint8 skupina);
    int DeleteSestava(quint16 kodLst);
    // The state of a data code's report data (SESTAVY_UDATA) of the firm and the logged-in
    // user: created now when the year is not 0, else in creation (no created date). Nothing for
    // data codes 0 and 25000; the rows of codes 13, 41 and 42 are shared by the firm's users.
    void UpdateStavDat(quint16 kodData, const COleDateTime& vyuctDat, quint16 mesicOd,
                       quint16 mesicDo, quint16 rok);
    // The same with the description of the selection (its first 255 characters); nothing for
    // data code 0; only the rows of codes 41 and 42 are shared.
    void UpdateStavDatText(const QString& text, quint16 kodData, const COleDateTime& vyuctDat,
                           quint16 mesicOd, quint16 mesicDo, quint16 rok);

    // -- report lists and per-user report settings --
    // Empties both maps and reads the firm's report list (of the user when one is given);
    // returns the number of rows read.
    int LoadSestavy(qint32 firma, std::optional<qint32> uzivatel, CAoSestParamMap& sestavy,
                    CAoSestParamMap& wordSestavy);
    int LoadSestava(qint32 firma, qint32 uzivatel, quint16 kodLst, CAoSestParamMap& sestavy,
                    CAoSestParamMap& wordSestavy);
    // Copies the texts of the current user's row into the outputs that are given.
    void LoadSestavaTexty(quint16 kodLst, qint32 uzivatel, QString* expCesta, QString* lstParam,
                          QString* txtParam, QString* msgParam);
    void InsertSestavaULst(qint32 firma, qint32 uzivatel, quint16 kodLst, quint8 tisknout,
                           quint8 tridit, quint8 papir, const QString& expCesta,
                           const QString& lstParam, const QString& txtParam);
    void UpdateSestavaULst(qint32 firma, qint32 uzivatel, quint16 kodLst, quint8 tisknout,
                           quint8 tridit, quint8 papir);
    void SetSestavaTridit(qint32 firma, qint32 uzivatel, quint16 kodLst, quint8 tridit);
    void SetSestavaFiltrZobr(qint32 firma, qint32 uzivatel, quint16 kodLst, quint8 filtrZobr);
    void SetSestavaTisknout(quint16 kodLst, qint32 tisknout);
    void SaveSestavaNastaveni(quint16 kodLst, quint8 tridit, qint32 tisknout, qint32 pgMargins,
                              bool jenNastaveni, const QString& lstParam, const QString& txtParam,
                              bool vsichniUzivatele);
    void SaveNovaSestavaNastaveni(quint16 kodLst, quint8 tridit, qint32 tisknout, qint32 pgMargins,
                                  bool jenNastaveni, const QString& lstParam,
                                  const QString& txtParam);
    void SaveSestavaText(quint16 kodLst, qint32 uzivatel, const QString& text);
    void InsertSestavaUData(qint32 firma, qint32 uzivatel, quint16 kodData);
    void UpdateSestavaData(const CDaoSestavaData& data);
    void UpdateSestavaDataText(const QString& text, const CDaoSestavaData& data);
    void DeleteSestavaUData(qint32 firma, quint16 kodData);

    // -- user-report columns and filters (SESTAVY_UZIV, SESTAVY_FILTR) --
    int LoadSestavaSloupce(quint16 kodLst, std::vector<CAoUSestSloupec>& sloupce);
    void InsertSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& sloupec);
    void UpdateSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& stary,
                              const CAoUSestSloupec& novy);
    void DeleteSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& sloupec);
    int InsertSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka);
    void UpdateSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka);
    void DeleteSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka);
    int LoadSestavaFiltry(quint16 kodLst, qint32 firma, CAoFiltrPolozky& typ1,
                          CAoFiltrPolozky& typ2);
    int LoadSestavaFiltryByTyp(quint16 kodLst, qint32 firma, CAoFiltrPolozkyByTyp& filtry);

protected:
    // The data state of a report; with a text, the data text too.
    void updateSestavaData(const QString* text, const CDaoSestavaData& data);
};
