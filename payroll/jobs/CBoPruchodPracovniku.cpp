#include "payroll/jobs/CBoPruchodPracovniku.h"

#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "platform/StringTable.h"

#include <exception>
#include <stdexcept>

CBoPruchodPracovniku::CBoPruchodPracovniku(CBoCasovyStav& stav, CDaoProgress& progress,
                                           CBoZruseniPrubehu& zruseni)
    : m_stav(stav), m_progress(progress), m_zruseni(zruseni)
{
}

bool CBoPruchodPracovniku::Projit(const std::vector<qint32>& pracovnici, const Krok& krok,
                                  const std::function<void()>& poUlozeni)
{
    CBoMzdyStroj& stroj = m_stav.GetMzdyStrojRef();
    m_zruseno = false;
    m_ulozeno = 0;
    m_chyby.clear();
    for (const qint32 id : pracovnici) {
        // Who he is, for the clerk, while the engine still holds him.
        QString kdo = QString::number(id);
        bool ulozen = false;
        try {
            ProvestVJedneTransakci(m_stav, [&] {
                if (stroj.OpenPracovnik(id) != 0)
                    return;
                kdo = QStringList{stroj.m_pracovnik.osobni_cislo.trimmed(),
                                  stroj.m_pracovnik.prijmeni, stroj.m_pracovnik.jmeno}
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
        } catch (const CDaoProgramEnd&) {
            throw;
        } catch (const std::exception& chyba) {
            // His own transaction took back what his turn wrote; the engine dropped him.
            ulozen = false;
            m_chyby << kdo + QStringLiteral(": ") + QString::fromUtf8(chyba.what());
        }
        if (ulozen) {
            ++m_ulozeno;
            if (poUlozeni)
                poUlozeni();
        }
        m_progress.StepIt();
        if (m_zruseni.PoKroku()) {
            m_zruseno = true;
            break;
        }
    }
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
