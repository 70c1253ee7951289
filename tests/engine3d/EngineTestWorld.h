/*
 * Resets the engine's global state before and after each test that uses this fixture: the world,
 * the collision pair list and its entity-list slots, texture filters, the light count and list,
 * and the ambient colour, which returns to 0.5 per channel.
 */
#pragma once
// Every engine test starts from an empty world and leaves one behind.
#include "engine3d/TCamera.h"
#include "engine3d/TCollisionPair.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TLight.h"
#include "engine3d/TPick.h"
#include "engine3d/TTexture.h"

#include <gtest/gtest.h>

class EngineWorld : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        TGlobal::ClearWorld(1, 1, 1);
        TCollisionPair::list.clear();
        for (auto& slot : TCollisionPair::ent_lists) slot.reset();
        TTexture::ClearTextureFilters();
        TLight::no_lights = 0;
        TLight::light_list.clear();
        TGlobal::ambient_red = TGlobal::ambient_green = TGlobal::ambient_blue = 0.5f;
    }
};
