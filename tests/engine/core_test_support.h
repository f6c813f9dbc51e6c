#pragma once

#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A Director with an 800 x 600 view, torn down after every case.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        view = View::create("test", Size(800.0f, 600.0f));
        Director::getInstance()->setView(view);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    Director* director() const { return Director::getInstance(); }
    void frame(float dt = 1.0f / 60.0f) { director()->drawScene(dt); }
    // Runs `scene` from the next frame and steps that frame.
    void runScene(Scene* scene) {
        director()->runWithScene(scene);
        frame();
    }

    View* view = nullptr;
    // Outlives TearDown, where the running scene's exit hooks still log.
    std::vector<std::string> log;
};

// A node that writes its life-cycle hooks and updates into a shared log.
class LoggingNode : public Node {
public:
    static LoggingNode* create(std::vector<std::string>* log, const std::string& name) {
        auto* node = new LoggingNode();
        node->init();
        node->m_pLog = log;
        node->setName(name);
        node->autorelease();
        return node;
    }
    void onEnter() override {
        m_pLog->push_back(getName() + " enter");
        Node::onEnter();
    }
    void onExit() override {
        m_pLog->push_back(getName() + " exit");
        Node::onExit();
    }
    void update(float) override { m_pLog->push_back(getName() + " update"); }

private:
    std::vector<std::string>* m_pLog = nullptr;
};

// A scene with the same logging.
class LoggingScene : public Scene {
public:
    static LoggingScene* create(std::vector<std::string>* log, const std::string& name) {
        auto* scene = new LoggingScene();
        scene->init();
        scene->m_pLog = log;
        scene->setName(name);
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        m_pLog->push_back(getName() + " enter");
        Scene::onEnter();
    }
    void onExit() override {
        m_pLog->push_back(getName() + " exit");
        Scene::onExit();
    }

private:
    std::vector<std::string>* m_pLog = nullptr;
};
