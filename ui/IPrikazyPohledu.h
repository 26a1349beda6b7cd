#pragma once

// A view of the main window that decides on and carries out commands of its own while it is
// shown: the main window asks it before the document, for the menu entries and bar buttons as
// for the commands they send.
class IPrikazyPohledu
{
public:
    virtual ~IPrikazyPohledu() = default;
    // 1 enabled, 0 greyed, -1 not a command of this view.
    virtual int GetCommandState(int prikaz) const = 0;
    // True when the view carried out the command.
    virtual bool OnCommand(int prikaz) = 0;
};
