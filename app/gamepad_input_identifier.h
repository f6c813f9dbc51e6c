#pragma once

// A gamepad button or stick, as the front end reports it. Passed on unchanged to the layers.
enum EGamepadInputIdentifier {
    EGamepadInput_None = -1,
    EGamepadInput_ButtonA = 0,
    EGamepadInput_ButtonB,
    EGamepadInput_ButtonX,
    EGamepadInput_ButtonY,
    EGamepadInput_LeftShoulder,
    EGamepadInput_RightShoulder,
    EGamepadInput_Start,
    EGamepadInput_Back,
    EGamepadInput_DPadUp,
    EGamepadInput_DPadDown,
    EGamepadInput_DPadLeft,
    EGamepadInput_DPadRight,
    EGamepadInput_LeftStick,
    EGamepadInput_RightStick,
};
