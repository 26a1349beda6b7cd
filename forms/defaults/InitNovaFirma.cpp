#include "forms/defaults/InitNovaFirma.h"

#include "db/CDaoTarifStav.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/defaults/InitFirmaZaklad.h"
#include "forms/defaults/InitPopisSlozek.h"
#include "forms/defaults/InitSestavyFirmy.h"
#include "forms/defaults/InitTarifniTridy.h"
#include "forms/defaults/VychoziOrganizace.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/UzivatelNacteni.h"

#include <array>

namespace {

// The high word of FIRMA.verze: the set-up stage; 1 once the new-firm set-up has run.
constexpr qint32 kNastaveniNoveFirmy = 0x10000;

} // namespace

void InitNovaFirma(const CBoFormKontext& kontext, const QString& ico, const QString& nazev,
                   const QString& misto, const QString& rejstrik, quint16 cisloPrac,
                   qint32 velkaOrganizace, quint8 zacatekMesic, quint16 zacatekRok,
                   quint8 pocitanyMesic, quint16 pocitanyRok)
{
    CBoCasovyStav& stav = *kontext.GetCasovyStav();
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    try {
        // Every write below, those of the called stages included, is one transaction.
        CDaoTransScopeGuard scope(data.GetTransScope());
        const NovaFirmaId id =
            InitFirmaZaklad(kontext, nazev, rejstrik, cisloPrac, velkaOrganizace, zacatekMesic,
                            zacatekRok, pocitanyMesic, pocitanyRok);

        // The firm is opened: its state tables, its configuration and the computed period.
        QString ulozenyNazev, ulozenyRejstrik;
        qint32 verze = 0;
        quint16 ulozeneCisloPrac = 0;
        if (!data.ReadFirmaStav(id.firma, ulozenyNazev, ulozenyRejstrik, verze, ulozeneCisloPrac) ||
            stav.OpenFirma(id.firma, ulozenyNazev, ulozenyRejstrik, verze, ulozeneCisloPrac) < 0)
            throw CDaoException(0, QStringLiteral("FIRMA"),
                                QStringLiteral("Novou firmu nelze otevřít."));

        InitTarifniTridy(kontext, id.firma, nazev, zacatekRok);
        InitSestavyFirmy(kontext, id.firma, nazev);
        InitPopisSlozek(kontext, id.firma, nazev);

        // The new user logs in; the catalogue, the accounts and the tariffs of the firm are
        // read.
        NacistPrihlasenehoUzivatele(data, id.firma, id.uzivatel, stav);
        stav.LoadSestText(id.firma);
        kontext.GetSlozkyStav().Load(data, id.firma, stav.GetUzivatelRef().GetJazyk());
        CBoTTarifStav& tarify = kontext.GetTarifStav();
        tarify.Reset();
        data.LoadTarifniTridy(id.firma, stav.GetAktualni(), stav.GetObdobiZacatekZpracovani(),
                              tarify);

        // The user code lists: the cache gets the items written with the base records, then the
        // built-in lists are written in their ISPV edition.
        data.LoadUzivCiselniky(id.firma);
        data.InitUzivCiselniky();

        const VychoziOrganizaceId organizace =
            InsertVychoziOrganizace(kontext, id.firma, ico, misto);
        // The offices the configuration holds stay; the accident insurer and the levy office
        // are the new records.
        CAoStavKonfig& konfig = kontext.GetKonfig();
        konfig.poj_kooper = organizace.pojistovnaUrazu;
        konfig.zps_odvody = organizace.uradPrace;
        data.SaveKonfigUrady(id.firma, {konfig.fin_urad, konfig.soc_sprava, konfig.zdr_pojist,
                                        konfig.poj_kooper, konfig.org_plfksp, konfig.zps_odvody});

        data.SetVerzeFirmy(id.firma, (stav.GetVerze() & 0xFFFF) | kNastaveniNoveFirmy);
        scope.Commit();
    } catch (...) {
        // Nothing of the firm is left: the period state opens no firm.
        stav.ResetFirma();
        throw;
    }
}
