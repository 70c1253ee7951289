/*
 * Lights are entities kept in light_list. In each render pass they take GL light slots in list
 * order: BeginPass resets the slot counter, each Update takes the next slot, and EndPass switches
 * off the slots no light took. CreateLight refuses once no_lights reaches max_lights. FreeEntity
 * takes a light out of the list and lowers the count. The setters store values in the form Update
 * hands to GL.
 */
#include "engine3d/TLight.h"

#include "platform/Graphics.h"

#include <GL/glew.h>


int TLight::no_lights = 0;
const std::array<unsigned, 8> TLight::gl_light = {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2, GL_LIGHT3,
                                                  GL_LIGHT4, GL_LIGHT5, GL_LIGHT6, GL_LIGHT7};
int TLight::light_no = 0;
TEntity::EntityList TLight::light_list;

std::shared_ptr<TLight> TLight::CreateLight(int type, const EntityPtr& parent) {
    // Returns null at the limit, so callers must check the result.
    if (no_lights >= max_lights) return nullptr;
    auto light = std::make_shared<TLight>();
    light->light_type = type;
    light->class_name = "Light";
    ++no_lights;
    light_list.push_back(light);
    light->FinishCreation(parent);
    return light;
}

TEntity::EntityPtr TLight::CopyEntity(const EntityPtr& parent) {
    auto copy = std::make_shared<TLight>();
    CopyBaseInto(*copy, parent);
    light_list.push_back(copy);
    copy->light_type = light_type;
    copy->range = range;
    copy->red = red; copy->green = green; copy->blue = blue;
    copy->inner_ang = inner_ang;
    copy->outer_ang = outer_ang;
    return copy;
}

void TLight::FreeEntity() {
    if (freed) return;
    // self owns the object for the rest of the call, so it cannot be destroyed while it is still
    // being taken out of light_list.
    auto self = shared_from_this();
    TEntity::FreeEntity();
    const size_t before = light_list.size();
    light_list.remove(self);
    // Only lights made by CreateLight are counted; copies are not.
    if (light_list.size() != before && no_lights > 0) --no_lights;
}

int TLight::LightRange(float r) {
    // Stored as the linear attenuation: a range of 100 becomes 0.01, giving full strength at 100
    // units. A range of 0 or below stores 0.
    range = r > 0.0f ? 1.0f / r : 0.0f;
    return 0;
}

int TLight::LightColor(float r, float g, float b) {
    red = r / 255.0f; green = g / 255.0f; blue = b / 255.0f;
    return 0;
}

int TLight::LightConeAngles(float inner, float outer) {
    // Halved because GL's spot cutoff is measured from the axis: a 90-degree cone stores 45.
    inner_ang = inner / 2.0f;
    outer_ang = outer / 2.0f;
    return 0;
}

void TLight::BeginPass() {
    light_no = 0;
}

void TLight::EndPass() {
    // With three lights drawn, slots 3 to 7 are switched off.
    for (int slot = light_no; slot < max_lights; ++slot) glDisable(gl_light[size_t(slot)]);
}

void TLight::Update() {
    if (light_no >= max_lights) return;   // more lights than GL slots: the extra ones stay dark
    const GLenum slot = gl_light[size_t(light_no++)];
    // A hidden light still uses up its slot, and switches that slot off.
    if (Hidden()) {
        glDisable(slot);
        return;
    }
    glEnable(slot);
    // The whole state of this light goes to the slot it drives in this pass.
    const float specular[4] = {1, 1, 1, 1};
    glLightfv(slot, GL_SPECULAR, specular);
    const float black[4] = {0, 0, 0, 1};
    glLightfv(slot, GL_AMBIENT, black);
    // Types above 1 fade by distance alone. With range 0.01 the factor at 50 units is 1/(0.01×50)
    // = 2. When range is 0, the constant term is set back to 1, so that light does not fade. Types
    // 1 and below keep full strength.
    glLightf(slot, GL_CONSTANT_ATTENUATION, light_type > 1 ? 0.0f : 1.0f);
    glLightf(slot, GL_LINEAR_ATTENUATION, light_type > 1 ? range : 0.0f);
    glLightf(slot, GL_QUADRATIC_ATTENUATION, 0.0f);
    if (light_type > 1 && range == 0.0f) glLightf(slot, GL_CONSTANT_ATTENUATION, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The light's matrix is multiplied onto the current modelview, so GL stores the position in
    // eye space.
    glMultMatrixf(mat.Data());
    // w 0 makes types 1 and below shine along their local +z; w 1 places other types at their
    // local origin.
    const float pos[4] = {0, 0, light_type > 1 ? 0.0f : 1.0f, light_type > 1 ? 1.0f : 0.0f};
    glLightfv(slot, GL_POSITION, pos);
    const float diffuse[4] = {red, green, blue, 1.0f};
    glLightfv(slot, GL_DIFFUSE, diffuse);
    // Only type 3 is a spot: it points along local -z with outer_ang as the cutoff. A cutoff of
    // 180 means no cone.
    if (light_type == 3) {
        const float dir[3] = {0, 0, -1};
        glLightfv(slot, GL_SPOT_DIRECTION, dir);
        glLightf(slot, GL_SPOT_CUTOFF, outer_ang);
        glLightf(slot, GL_SPOT_EXPONENT, 10.0f);
    } else {
        glLightf(slot, GL_SPOT_CUTOFF, 180.0f);
    }
    glPopMatrix();
}

