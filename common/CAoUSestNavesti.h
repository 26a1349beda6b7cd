#pragma once

#include <QString>
#include <QtGlobal>
#include <map>

// The catalogue of report labels: for every built-in label id the value kind, the data level,
// whether the value is a state or a quantity, and the picker groups it is listed under.
// The description of a label is the string-table text of its id. Immutable once built.
class CAoUSestNavesti
{
public:
    struct Polozka
    {
        qint32 id = 0;
        quint8 druh = 0;     // value kind of the format catalogue, 1 to 12
        quint8 uroven = 0;   // data level the value is taken from
        quint8 souhrn = 0;   // 1 state value, 2 quantity added up, 3 XML element
        quint32 skupiny = 0; // bit mask of the picker groups
    };
    using Mapa = std::map<qint32, Polozka>;

    CAoUSestNavesti();
    virtual ~CAoUSestNavesti();

    static qint32 NormalizeId(qint32 id);

    // The entry of the normalised id (negative ids find their twins), or null.
    const Polozka* FindPolozka(qint32 id) const;
    const Mapa& GetPolozky() const { return m_polozky; }

    static QString GetPopis(qint32 id);
    static QString GetNazevSkupiny(int skupina);
    static bool IsCiselnyDruh(int druh);
    static bool IsSKodem(qint32 id);
    static bool IsBezKodu(qint32 id) { return !IsSKodem(id); }

private:
    void AddPolozka(qint32 id, quint8 druh, quint8 souhrn, quint8 uroven, quint32 skupiny);
    void AddRodinyDleKodu();
    void AddDenniRodiny();

    Mapa m_polozky;
};
