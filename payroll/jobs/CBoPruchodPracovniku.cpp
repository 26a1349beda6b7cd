/*
 * Walks over employees in batches, isolating each one's turn so that a failure need not stop the
 * rest. Projit collects the saved employees of the open batch and counts them as stored after its
 * commit; if the batch is lost, they move to the error list instead. Zprava turns the result into
 * text for the clerk.
 */
#include "payroll/jobs/CBoPruchodPracovniku.h"

#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/jobs/CBoDavkyPracovniku.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "platform/StringTable.h"

#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

CBoPruchodPracovniku::CBoPruchodPracovniku(CBoCasovyStav& stav, CDaoProgress& progress,
                                           CBoZruseniPrubehu& zruseni)
    : m_stav(stav), m_progress(progress), m_zruseni(zruseni)
{
}

// False means the engine did not open him or krok declined him, neither of which is an error.
// Failures leave as exceptions, with kdo already filled in if he had been opened.
bool CBoPruchodPracovniku::tah(CBoDavkyPracovniku& davky, qint32 id, QString& kdo, const Krok& krok)
{
    CBoMzdyStroj& stroj = m_stav.GetMzdyStrojRef();
    bool ulozen = false;
    davky.Jednotka([&] {
        if (stroj.OpenPracovnik(id) != 0)
            return;
        // Written to the caller's variable before krok runs, so a later failure can name him. An
        // empty part leaves no double space, thanks to simplified().
        kdo = QStringList{stroj.m_pracovnik.osobni_cislo.trimmed(), stroj.m_pracovnik.prijmeni,
                          stroj.m_pracovnik.jmeno}
                  .join(u' ')
                  .simplified();
        if (!krok()) {
            stroj.ResetPracovnik();
            return;
        }
        // A save the engine refuses (it has told the clerk why) leaves him unsaved.
        if (stroj.UlozitAZavrit() == 0)
            throw std::runtime_error(platform::tr(kZpravaOdmitnuto).toStdString());
        ulozen = true;
    });
    return ulozen;
}

bool CBoPruchodPracovniku::Projit(const std::vector<qint32>& pracovnici, const Krok& krok,
                                  const PoUlozeni& poUlozeni)
{
    CBoMzdyStroj& stroj = m_stav.GetMzdyStrojRef();
    m_zruseno = false;
    m_ulozeno = 0;
    m_chyby.clear();
    // The count limit is set out of reach, so time alone fills a batch.
    CBoDavkyPracovniku davky(DataCast<CDaoZulpasDataZaklad>(m_stav.GetData())->GetTransScope(),
                             std::numeric_limits<qint32>::max(), kDavkaMs);
    // The employees saved in the open batch, each with who he is.
    std::vector<std::pair<qint32, QString>> vDavce;
    const auto potvrzeno = [&] {
        m_ulozeno += int(vDavce.size());
        if (poUlozeni)
            for (const auto& [id, kdo] : vDavce)
                poUlozeni(id);
        vDavce.clear();
    };
    // The batch's commit failed, or a failure took the whole batch with it: none of its
    // employees stays stored.
    const auto ztraceno = [&](const QString& duvod) {
        for (const auto& [id, kdo] : vDavce)
            m_chyby << kdo + QStringLiteral(": ") + duvod;
        vDavce.clear();
    };
    const auto commit = [&] {
        try {
            davky.Commit();
            potvrzeno();
        } catch (const CDaoProgramEnd&) {
            // A program-ending database error is passed on and never listed as one employee's
            // failure.
            throw;
        } catch (const std::exception& chyba) {
            ztraceno(QString::fromUtf8(chyba.what()));
        }
    };
    for (const qint32 id : pracovnici) {
        // Who he is, for the clerk, while the engine still holds him.
        QString kdo = QString::number(id);
        try {
            if (tah(davky, id, kdo, krok))
                vDavce.emplace_back(id, kdo);
        } catch (const CDaoProgramEnd&) {
            throw;
        } catch (const std::exception& chyba) {
            // His savepoint took back what his turn wrote; the engine drops him.
            if (stroj.IsOtevren())
                stroj.ResetPracovnik();
            const QString duvod = QString::fromUtf8(chyba.what());
            m_chyby << kdo + QStringLiteral(": ") + duvod;
            // If the failure destroyed the whole batch, those saved earlier in it are lost too.
            // With two saved and the third failing this way, all three are listed and m_ulozeno
            // stays as it was.
            if (davky.IsZtracena()) {
                ztraceno(duvod);
                davky.Opustit();
            }
        }
        m_progress.StepIt();
        if (m_zruseni.PoKroku()) {
            m_zruseno = true;
            break;
        }
        if (davky.IsPlna())
            commit();
    }
    // Stores the last, partly filled batch, also after a Cancel.
    commit();
    // Failed employees do not make the result false; they show up in Zprava.
    return !m_zruseno;
}

QString CBoPruchodPracovniku::Zprava() const
{
    QStringList casti;
    if (m_zruseno)
        casti << platform::tr(kZpravaZruseno).arg(m_ulozeno);
    if (!m_chyby.isEmpty())
        casti << platform::tr(kZpravaChyby) + u'\n' + m_chyby.join(u'\n');
    return casti.join(u'\n');
}
