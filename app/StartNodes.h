#pragma once
// The game's four start steps, in their order: the environment (resources, settings, random
// seed), the tables on their worker thread, the game's modules, and the login.
#include "framework/ExecuteNode.h"

namespace QX {

class TableModule;

class InitEnvironmentNode : public ExecuteNode {
public:
    void OnBegin() override;
};

// Finishes once the table module has its tables in place.
class LoadTableNode : public ExecuteNode {
public:
    void OnBegin() override;
    void OnExecute() override;

private:
    TableModule* m_TableModule = nullptr;
};

class InitModuleNode : public ExecuteNode {
public:
    void OnBegin() override;
};

class LoginNode : public ExecuteNode {
public:
    void OnExecute() override;
};

} // namespace QX
