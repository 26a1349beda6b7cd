#pragma once

#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoProgress.h"

class CDaoSlozkyCil;
class CDaoTarifStav;
class COleDateTime;

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

// What the firm's data updates after an upgrade need of the open firm's period state and of
// the payroll engine, which the data layer does not know.
class CDaoPoUpgrade
{
public:
    virtual ~CDaoPoUpgrade() = default;
    virtual qint32 GetFirma() const = 0;
    // The open firm's own organisation and the firm's number (FIRMA.cislo_prac).
    virtual qint32 GetOrganizaceFirmy() const = 0;
    virtual quint16 GetCisloPracFirmy() const = 0;
    // The print options of the logged-in user's stored selection of the report list; none
    // when the user has no record of the list.
    virtual std::optional<qint32> GetTisknoutUzivatele(quint16 kodLst) const = 0;
    // The categories of the four compensations during incapacity (bits 0x02 to 0x10 of a
    // month state's information word), asked of the clerk in the month-parameters dialog over
    // the firm's first month state from January 2009 up to the current period; none when the
    // firm has no such month or the clerk cancelled. Asked before the run's transaction opens,
    // so that no transaction waits on the clerk.
    virtual std::optional<qint32> ZeptatKategorieNahrad() = 0;
    // The asked categories written into the month state found then and into every later one
    // up to the current period; the other bits of the words stay.
    virtual void UlozitKategorieNahrad(qint32 kategorie) = 0;
    // The year of the firm's current period.
    virtual quint16 GetRokObdobi() const = 0;
    // The statutory holidays of the year written afresh into the firm's configuration.
    virtual void GenerujSvatky(int rok) = 0;
    // The period state's copy of the firm's data version.
    virtual void SetVerzeFirmy(qint32 verze) = 0;
    // The open firm read again, so that its configuration, catalogue and code lists are the
    // updated ones.
    virtual void NacistFirmu() = 0;
    // Recalculates every employee of the firm after the upgrade from `stara` to `nova` (a job
    // left unfinished earlier is resumed); true when it ran to its end, false when the clerk
    // cancelled it.
    virtual bool PrepocetPracovniku(qint32 stara, qint32 nova) = 0;
    // The firm's version from before the upgrade, kept in the data set's settings from the
    // updates' end until its recalculation has run to its end, so that a recalculation resumed
    // at a later login still applies the fixes of that version to the employees it had not
    // reached; none when nothing is kept (or there is nowhere to keep it).
    virtual std::optional<qint32> GetVerzePredPrepoctem() const { return std::nullopt; }
    virtual void SetVerzePredPrepoctem(std::optional<qint32> verze) { Q_UNUSED(verze); }
    // The catalogue's component codes from `od` to `do_` whose calculation method is one of
    // `vypocty`, ascending.
    virtual std::vector<quint16> GetSlozkySVypoctem(quint16 od, quint16 do_,
                                                    const std::vector<quint8>& vypocty) const = 0;
    // The pass over every employee of the firm for the update of version `verze`: each one
    // opened in the engine, its stored months derived again where that version asks for it
    // (the engine writes what changes), dropped without saving; under a window the clerk can
    // cancel, which ends the pass after the employee in hand. An employee that cannot be
    // opened is passed over.
    virtual void PruchodPracovniku(qint32 verze) = 0;
    // The built-in definition of a component for the current period: the tax byte, the
    // information word, the summation mask and the category mask; everything else empty.
    virtual CDaoPopisSlozkaHodnoty GetVychoziPopis(quint16 kod) const = 0;
    // The debit and the credit account the catalogue holds for a component (0 for none).
    virtual qint32 GetUcetMd(quint16 kod) const = 0;
    virtual qint32 GetUcetDal(quint16 kod) const = 0;
    // The tariff state of the open firm (which classes it has), and its reload after the
    // tariff tables were written.
    virtual CDaoTarifStav& GetTarifStav() = 0;
    virtual void NacistTarify() = 0;
    // The wait cursor of the program's window, shown while an update writes (also under the
    // window of an employee pass); the two calls nest.
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
    // The open firm's name, and a progress window (not yet shown) for the tariff writers;
    // none where nothing can be shown.
    virtual QString GetFirmaNazev() const { return {}; }
    virtual std::unique_ptr<CDaoProgress> NovyPrubeh() { return nullptr; }
    // The guaranteed monthly wage (crowns) and hourly wage (hundredths) of a tariff class on a
    // day.
    virtual void GetZarucenaMzda(quint8 trida, const COleDateTime& den, qint32& mesicni,
                                 qint32& hodinova) const = 0;
    // The firm's wage-component catalogue as it was loaded when the firm was opened.
    virtual const CDaoSlozkyCil& GetKatalog() const = 0;
};

// The wait cursor for the span of an update.
class PoUpgradeKurzor
{
public:
    explicit PoUpgradeKurzor(CDaoPoUpgrade& sluzby) : m_sluzby(sluzby)
    {
        m_sluzby.BeginWaitCursor();
    }
    ~PoUpgradeKurzor() { m_sluzby.EndWaitCursor(); }
    PoUpgradeKurzor(const PoUpgradeKurzor&) = delete;
    PoUpgradeKurzor& operator=(const PoUpgradeKurzor&) = delete;

private:
    CDaoPoUpgrade& m_sluzby;
};
