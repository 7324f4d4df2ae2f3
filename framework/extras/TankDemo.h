#pragma once
// A demonstration of class inheritance: tanks that move and shoot, a factory that clones
// them from built-in templates, and a manager that makes a random one on the A key.
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TankBase : public engine::MonoBehaviour {
public:
    int MoveSpeed() const { return moveSpeed; }
    int LifeValue() const { return lifeValue; }
    void InitTank(int moveSpeed, int lifeValue);

    virtual void TankMove();
    virtual void TankShoot();

    int moveSpeed = 0;
    int lifeValue = 0;
};

class TankA : public TankBase {
public:
    void TankShoot() override;
};

class TankB : public TankBase {
public:
    void TankShoot() override;
};

class TankFctory : public TankBase {
public:
    // A clone of the named tank's template with its speed and life set; none for any other
    // name, or when the template is missing or carries no tank.
    TankBase* CreatTank(std::string_view tankName);

    std::shared_ptr<const engine::Template> TankA;
    std::shared_ptr<const engine::Template> TankB;

protected:
    void Awake() override;

private:
    TankBase* Clone(const std::shared_ptr<const engine::Template>& tank, std::string_view name, int speed, int life);
};

class TankManager : public engine::MonoBehaviour {
public:
    std::vector<std::string> tankList;
    engine::Ref<TankFctory> _TankFctory;

protected:
    void Start() override;
    void Update() override;

private:
    std::mt19937 m_Random{std::random_device{}()};
};
