#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

struct CDaoPopisSlozkaHodnoty;

// The wage-component catalogue as the loads of the component tables fill it and as the reset
// of an information word asks it. The catalogue lives above the data layer and implements it.
// Breaks the cycle db -> payroll: the component loads fill the catalogue that lives above them.
class CDaoSlozkyCil
{
public:
    virtual ~CDaoSlozkyCil() = default;

    // Adds or overwrites the definition of the code.
    virtual void SetPopis(quint16 kod, const CDaoPopisSlozkaHodnoty& popis) = 0;
    // Adds or overwrites the texts of the code; `zkrklav` is a null character for none.
    virtual void SetText(quint16 kod, const QString& mnemo, const QString& nazev,
                         const QString& zkratka, QChar zkrklav) = 0;
    // Adds the built-in value-field layouts of the calculation methods.
    virtual void AddVestaveneRozlozeni() = 0;
    // The information word of the code's definition; 0 without one.
    virtual quint16 GetInformace(quint16 kod) const = 0;
    // The built-in default information word of the code.
    virtual quint16 GetDefaultInformace(quint16 kod) const = 0;
};
