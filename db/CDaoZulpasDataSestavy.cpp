// Report definitions: registration of the built-in reports and the reports users make
// (SESTAVY_LST with the per-user rows of SESTAVY_ULST and SESTAVY_UDATA).

#include "db/CDaoCasovyStav.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/SestavyRecordsets.h"
#include "db/recordsets/ZsestUzivSest.h"
#include "platform/StringTable.h"

namespace {

// The role bit of the users who get the reports that users make.
constexpr quint8 kRoleSestavy = 0x04;
// User-defined reports of group 4 share their sort setting among all users.
constexpr quint8 kSkupinaUzivatelske = 4;

// The one key serves each of the tables that DeleteSestava clears by report code; SESTAVY_UDATA is
// keyed by data code and needs its own.
CDaoRowValues lstKlic(qint32 firma, quint16 kodLst)
{
    return CDaoRowValues().Long("firma_id", firma).Word("kod_lst", kodLst);
}

// A new report's row; the row separator and its line ends are left empty.
struct NovaSestavaLst
{
    // InsertSestavaLst fills this struct by position, so the order of the fields is part of the
    // contract. The two codes are both quint16, and typ and druh both quint8: swapping either pair
    // would still compile and store the values in the wrong columns.
    quint16 kodLst = 0;
    quint16 kodData = 0;
    quint8 typ = 0;
    quint8 druh = 0;
    QString nazev;
    QString trideni;
    quint8 skupina = 0;
    qint32 subjekt = 0;
    QString soubor;
    quint16 informace = 0;
    // Holds a number as text, for example "59"; LoadSestavaLst turns it back into a number.
    QString oddelovac;
};

// Ties the columns to the fields by name, so the order here may differ from the struct's. firma_id
// is missing because the firm is handed to Insert separately.
struct VazbaNoveSestavyLst
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("kod_data", r.kodData);
        p("kod_lst", r.kodLst);
        p("typ_lst", r.typ);
        p("druh", r.druh);
        p("nazev", r.nazev);
        p("trideni", r.trideni);
        p("skupina", r.skupina);
        p("subjekt_id", r.subjekt);
        p("soubor", r.soubor);
        p("informace", r.informace);
        p("oddelovac_pol", r.oddelovac);
        p("oddelovac_rad", QString());
        p("typcrlf_rad", quint8(0));
    }
};

// The name, the sort and the data code of a registered built-in report.
struct NazevSestavyLst
{
    quint16 kodLst = 0;
    QString nazev;
    QString trideni;
    quint16 kodData = 0;
};

// Only these columns take part when a registered report is refreshed. The type, kind, group,
// separator and informace of the existing row are not written.
struct VazbaNazvuSestavyLst
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("kod_lst", r.kodLst);
        p("nazev", r.nazev);
        p("trideni", r.trideni);
        p("kod_data", r.kodData);
    }
};

// One column of the firm's report row, written in a scope of its own.
template <CDaoNazevTabulky Sloupec, class T>
void ZapisSloupecSestavy(CDaoZulpasData& data, qint32 firma, quint16 kodLst, const T& hodnota)
{
    // Commit is reached only when the update did not throw. The key values must stay in the order
    // firm, report code.
    CDaoTransScopeGuard scope(data.GetTransScope());
    UpdateSloupce<"SESTAVY_LST", Sloupec>(data, {firma, kodLst}, hodnota);
    scope.Commit();
}

} // namespace

// Inserts the definition when the firm lacks it, otherwise refreshes its name, sort and data code,
// so it can be run repeatedly. A sort text stored earlier by SetSestavaTrideni is replaced by the
// catalogue's, while a value from SetSestavaInformace stays.
void CDaoZulpasDataSestavy::RegisterSestava(qint32 firma, const std::vector<qint32>& uzivatele,
                                            quint16 kodLst, const CDaoVestavenaSestava& sestava)
{
    // The row stores the resolved text, not the string id, so a changed text reaches the database
    // only when the report is registered again.
    const QString nazev = platform::tr(sestava.nazevId);
    if (ExistsSestavaLst(firma, kodLst))
        UpdateSestavaLstNazev(firma, kodLst, sestava.kod_data, nazev, sestava.trideni);
    else
        InsertSestavaLst(firma, kodLst, sestava.kod_data, sestava.typ_lst, nazev, sestava.trideni,
                         {}, sestava.druh, sestava.skupina, 0, sestava.informace, 0);
    // Runs after both branches, so users added since the last registration get their rows even
    // when the definition was already there.
    RegisterSestavaUzivatelu(firma, uzivatele, kodLst, sestava);
}

void CDaoZulpasDataSestavy::RegisterSestavaUzivatelu(qint32 firma,
                                                     const std::vector<qint32>& uzivatele,
                                                     quint16 kodLst,
                                                     const CDaoVestavenaSestava& sestava)
{
    // Users who have their rows already keep their settings.
    for (qint32 uzivatel : uzivatele) {
        if (!ExistsSestavaULst(firma, kodLst, uzivatel))
            InsertSestavaULst(firma, uzivatel, kodLst, sestava.tisknout, sestava.tridit,
                              sestava.papir, {}, sestava.lst_param, {});
        // Checked apart from the settings row because the key is the data code, not the report
        // code. When two reports share a data code, the first inserts the user's row and the
        // second finds it.
        if (!ExistsSestavaUData(firma, sestava.kod_data, uzivatel))
            InsertSestavaUData(firma, uzivatel, sestava.kod_data);
    }
}

void CDaoZulpasDataSestavy::RegisterBuiltinSestava(qint32 firma,
                                                   const std::vector<qint32>& uzivatele,
                                                   const CDaoVestaveneSestavy& map, quint16 kodLst)
{
    // A code that the map lacks is passed over silently.
    const auto it = map.find(kodLst);
    if (it != map.end())
        RegisterSestava(firma, uzivatele, kodLst, it->second);
}

// The catalogue supplies the default settings, but the firm's list decides which reports count: a
// built-in report the firm does not have is skipped, not added to its list.
void CDaoZulpasDataSestavy::RegisterSestavyUzivatele(qint32 firma, qint32 uzivatel)
{
    CDaoVestaveneSestavy katalog;
    FillBuiltinSestavy(katalog, false);
    for (const auto& [kodLst, sestava] : katalog)
        if (ExistsSestavaLst(firma, kodLst))
            RegisterSestavaUzivatelu(firma, {uzivatel}, kodLst, sestava);
}

int CDaoZulpasDataSestavy::RegisterBuiltinSestavy(const CDaoVestaveneSestavy& map,
                                                  std::vector<qint32>& uzivatele)
{
    const qint32 firma = aktualniFirma();
    // The caller's vector is an output; whatever it held is discarded.
    uzivatele.clear();
    {
        // The ids are collected first and the recordset ends with this block, so it is no longer
        // open while the registration below queries and writes other tables.
        CDaoUzivStart rs(&GetDatabase());
        OpenByFirma(rs, firma);
        for (; !rs.IsEOF(); rs.MoveNext())
            uzivatele.push_back(rs.m_uuzivatel_id);
    }
    for (const auto& [kodLst, sestava] : map)
        RegisterSestava(firma, uzivatele, kodLst, sestava);
    // The result is constant and says nothing about success; a database exception passes through
    // to the caller.
    return 1;
}

int CDaoZulpasDataSestavy::ExistsSestavaLst(qint32 firma, quint16 kodLst)
{
    CDaoSestavyLst rs(&GetDatabase());
    OpenByKodLst(rs, firma, kodLst);
    return rs.IsEOF() ? 0 : 1;
}

int CDaoZulpasDataSestavy::ExistsSestavaULst(qint32 firma, quint16 kodLst, qint32 uzivatel)
{
    CDaoSestavyULst rs(&GetDatabase());
    OpenByKodLstUzivatel(rs, firma, kodLst, uzivatel, {});
    return rs.IsEOF() ? 0 : 1;
}

// Takes the data code, unlike the two checks above, which take the report code.
int CDaoZulpasDataSestavy::ExistsSestavaUData(qint32 firma, quint16 kodData, qint32 uzivatel)
{
    CDaoSestavyData rs(&GetDatabase());
    OpenByKodData(rs, firma, kodData, uzivatel);
    return rs.IsEOF() ? 0 : 1;
}

// Joins the firm's definition with the current user's settings: trideni, the sort text, is common
// to the firm, while tridit comes from the user's row. Both rows are checked before the first
// assignment, so on 0 the outputs keep their old values.
int CDaoZulpasDataSestavy::LoadSestavaLst(qint32 firma, quint16 kodLst, QString& nazev,
                                          QString& trideni, quint8& druh, quint8& tridit,
                                          quint16& oddelovac, quint16& informace)
{
    CDaoSestavyLst lst(&GetDatabase());
    OpenByKodLst(lst, firma, kodLst);
    if (lst.IsEOF())
        return 0;
    CDaoSestavyULst ulst(&GetDatabase());
    OpenByKodLstUzivatel(ulst, firma, kodLst, aktualniUzivatel(), {});
    if (ulst.IsEOF())
        return 0;
    nazev = lst.m_nazev;
    trideni = lst.m_trideni;
    druh = lst.m_druh;
    tridit = ulst.m_tridit;
    // The separator column is text. " 59 " is trimmed and gives 59; an empty or non-numeric text
    // fails the conversion and gives 0.
    bool cislo = false;
    const uint hodnota = lst.m_oddelovac_pol.trimmed().toUInt(&cislo);
    oddelovac = cislo ? quint16(hodnota) : 0;
    informace = quint16(lst.m_informace);
    return 1;
}

// Does not look for an existing row; RegisterSestava checks first.
void CDaoZulpasDataSestavy::InsertSestavaLst(qint32 firma, quint16 kodLst, quint16 kodData,
                                             quint8 typ, const QString& nazev,
                                             const QString& trideni, const QString& soubor,
                                             quint8 druh, quint8 skupina, qint32 subjekt,
                                             quint16 informace, quint16 oddelovac)
{
    GetTransScope().BeginTrans();
    // The row's order differs from the parameters': druh follows soubor in the signature but
    // stands before nazev here.
    TabulkaRadku<NovaSestavaLst, VazbaNoveSestavyLst, "SESTAVY_LST">().Insert(
        *this, {firma},
        {kodLst, kodData, typ, druh, nazev, trideni, skupina, subjekt, soubor, informace,
         QString::number(oddelovac)});
}

// Here kod_data belongs to the key and is not changed, so a row is found only when both codes
// match. The group, subject and file of the report are left alone.
void CDaoZulpasDataSestavy::UpdateSestavaLst(qint32 firma, quint16 kodLst, quint16 kodData,
                                             quint8 typ, const QString& nazev,
                                             const QString& trideni, quint8 druh, quint16 oddelovac,
                                             quint16 informace)
{
    CDaoSestavyLst table(nullptr);
    CDaoRowMapper(*this).Update(
        table,
        CDaoRowValues().Word("kod_data", kodData).Word("kod_lst", kodLst).Long("firma_id", firma),
        CDaoRowValues()
            .Text("nazev", nazev)
            .Text("trideni", trideni)
            .Text("oddelovac_pol", QString::number(oddelovac))
            .Word("informace", informace)
            .Byte("druh", druh)
            .Byte("typ_lst", typ));
}

// In contrast to UpdateSestavaLst, this writes kod_data as a value, so a built-in report can move
// to another data code.
void CDaoZulpasDataSestavy::UpdateSestavaLstNazev(qint32 firma, quint16 kodLst, quint16 kodData,
                                                  const QString& nazev, const QString& trideni)
{
    CDaoTransScopeGuard scope(GetTransScope());
    TabulkaRadku<NazevSestavyLst, VazbaNazvuSestavyLst, "SESTAVY_LST">().Update(
        *this, {firma}, {kodLst, nazev, trideni, kodData});
    scope.Commit();
}

void CDaoZulpasDataSestavy::SetSestavaInformace(quint16 kodLst, quint16 informace)
{
    // Code 0 stands for no report and is ignored before a transaction scope is opened.
    if (kodLst == 0)
        return;
    ZapisSloupecSestavy<"informace">(celek(), aktualniFirma(), kodLst, informace);
}

// Changes the sort text for the whole firm; the per-user setting is written by SetSestavaTridit.
void CDaoZulpasDataSestavy::SetSestavaTrideni(quint16 kodLst, const QString& trideni)
{
    if (kodLst == 0)
        return;
    ZapisSloupecSestavy<"trideni">(celek(), aktualniFirma(), kodLst, trideni);
}

// Writes the definition and the users' rows in one scope that is committed only after the last
// user. vybraniUzivatele chooses between users with the role bit plus the current user, and all
// users who have no row for the data code yet.
bool CDaoZulpasDataSestavy::InsertUzivSestava(quint16 kodLst, quint16 kodData, quint8 typ,
                                              const QString& nazev, const QString& trideni,
                                              quint8 druh, quint8 tridit, quint16 oddelovac,
                                              quint16 informace, quint8 skupina,
                                              bool vybraniUzivatele)
{
    const qint32 firma = aktualniFirma();
    const qint32 aktualni = aktualniUzivatel();
    try {
        CDaoScopeGuard scope(GetTransScope());
        InsertSestavaLst(firma, kodLst, kodData, typ, nazev, trideni, {}, druh, skupina, 0,
                         informace, oddelovac);
        CDaoUzivStart rs(&GetDatabase());
        OpenByFirma(rs, firma);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const qint32 uzivatel = rs.m_uuzivatel_id;
            if (vybraniUzivatele) {
                // With mask 0x04, uzivfunkce 6 passes and 3 does not. The current user passes
                // regardless, so the maker of a report always gets it.
                if ((rs.m_uzivfunkce & kRoleSestavy) == 0 && uzivatel != aktualni)
                    continue;
                // In this mode an existing data row does not end the user's turn; the settings row
                // below is still written.
                if (!ExistsSestavaUData(firma, kodData, uzivatel))
                    InsertSestavaUData(firma, uzivatel, kodData);
            } else {
                // A user who has the data row already gets neither row.
                if (ExistsSestavaUData(firma, kodData, uzivatel))
                    continue;
                InsertSestavaUData(firma, uzivatel, kodData);
            }
            // A settings row left under the same report code is overwritten with the new sort
            // setting rather than inserted twice.
            if (ExistsSestavaULst(firma, kodLst, uzivatel))
                UpdateSestavaULst(firma, uzivatel, kodLst, 1, tridit, 1);
            else
                InsertSestavaULst(firma, uzivatel, kodLst, 1, tridit, 1, {}, {}, {});
        }
        scope.Commit();
        return true;
    } catch (const CDaoException&) {
        // Only CDaoException becomes false; other exceptions reach the caller.
        return false;
    }
}

bool CDaoZulpasDataSestavy::UpdateUzivSestava(quint16 kodLst, quint8 typ, const QString& nazev,
                                              const QString& trideni, quint8 druh, quint8 tridit,
                                              quint16 oddelovac, quint16 informace, quint8 skupina)
{
    const qint32 firma = aktualniFirma();
    try {
        CDaoScopeGuard scope(GetTransScope());
        // The report code is passed as the data code too, so the update matches rows where the two
        // are equal.
        UpdateSestavaLst(firma, kodLst, kodLst, typ, nazev, trideni, druh, oddelovac, informace);
        // The group comes from the caller and is neither read from the row nor stored. With 4,
        // tridit is set for each user of the firm; with any other value, for the current user
        // alone.
        if (skupina == kSkupinaUzivatelske) {
            CDaoUzivStart rs(&GetDatabase());
            OpenByFirma(rs, firma);
            for (; !rs.IsEOF(); rs.MoveNext())
                SetSestavaTridit(firma, rs.m_uuzivatel_id, kodLst, tridit);
        } else {
            SetSestavaTridit(firma, aktualniUzivatel(), kodLst, tridit);
        }
        scope.Commit();
        return true;
    } catch (const CDaoException&) {
        return false;
    }
}

// Removes the report for all users of the current firm, as no key here names a user. Everything
// runs in one scope, and 0 means that a database exception came before the end.
int CDaoZulpasDataSestavy::DeleteSestava(quint16 kodLst)
{
    const qint32 firma = aktualniFirma();
    const CDaoRowValues sestava = lstKlic(firma, kodLst);
    // The data state of the report's own data code (a user report's data code is its code).
    const CDaoRowValues data = CDaoRowValues().Long("firma_id", firma).Word("kod_data", kodLst);
    try {
        CDaoScopeGuard scope(GetTransScope());
        CDaoRowMapper mapper(*this);
        mapper.Delete(CDaoSestavyFiltr(nullptr), sestava);
        mapper.Delete(CDaoSestavyData(nullptr), data);
        mapper.Delete(CDaoSestTabulka<VazbaUzivSest>(nullptr), sestava);
        mapper.Delete(CDaoSestavyULst(nullptr), sestava);
        mapper.Delete(CDaoSestUDetaily(nullptr), sestava);
        // The definition goes last, after the filters, data state, columns and user settings that
        // hang on its code.
        mapper.Delete(CDaoSestavyLst(nullptr), sestava);
        scope.Commit();
        return 1;
    } catch (const CDaoException&) {
        return 0;
    }
}
