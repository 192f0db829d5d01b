#pragma once

// Starting the program when the user logs in.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    virtual bool isEnabled() const = 0;
    // Registers or unregisters the program; false when the system refused.
    virtual bool setEnabled(bool enabled) = 0;
};
