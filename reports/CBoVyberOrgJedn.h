#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

class CBoCasovyStav;
class CItemSink;

// The choice of organisational units a report is created for: a kind of unit (departments,
// sources, cost centres, activities, job orders, divisions or countries) and units of it.
// The kind the dialog opens with follows the report that asks; the units offered are those
// the data services count as valid for the open firm, and every country.
class CBoVyberOrgJedn
{
public:
    struct Druh
    {
        qint32 kod;
        int textId;
    };
    static constexpr qint32 kUtvary = 3;
    static constexpr qint32 kStrediska = 4;
    static constexpr qint32 kZakazky = 5;
    static constexpr qint32 kCinnosti = 6;
    static constexpr qint32 kStatistika = 49;
    static constexpr qint32 kDivize = 51;
    static constexpr qint32 kZdroje = 60;
    static constexpr qint32 kZeme = 62;

    // The kinds in the order the drop-down list offers them.
    static const std::array<Druh, 7>& Druhy();
    // The kind a preset code of the caller selects; 0 for a code it does not know.
    static qint32 DruhPredvolby(qint32 predvolba);
    // The preset code the report view passes for a report id.
    static qint32 PredvolbaSestavy(quint16 kodLst);

    // The units are those of the firm of the period state `stav` (none without one).
    CBoVyberOrgJedn(qint32 predvolba, CBoCasovyStav* stav)
        : m_predvolba(predvolba), m_druh(DruhPredvolby(predvolba)), m_stav(stav)
    {
    }

    qint32 GetPredvolba() const { return m_predvolba; }
    qint32 GetDruh() const { return m_druh; }
    void SetDruh(qint32 druh) { m_druh = druh; }

    // Whether units of the kind can be listed.
    static bool MaJednotky(qint32 druh);
    // Empties the list and adds the units of the current kind, each with its id as item data;
    // a kind without units leaves the list as it was (false).
    bool NaplnitJednotky(CItemSink& list) const;

    // The chosen units, in the order of their positions in the list.
    const std::vector<qint32>& GetVysledek() const { return m_vysledek; }
    void SetVysledek(std::vector<qint32> vysledek) { m_vysledek = std::move(vysledek); }

private:
    qint32 m_predvolba;
    qint32 m_druh;
    CBoCasovyStav* m_stav = nullptr;
    std::vector<qint32> m_vysledek;
};
