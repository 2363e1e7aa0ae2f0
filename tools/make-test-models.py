#!/usr/bin/python3
"""Writes the tiny ONNX models the AI tests run through ONNX Runtime.

Run with Debian's python3 (python3-onnx): /usr/bin/python3 tools/make-test-models.py
The output goes to tests/data/ai/ and is committed; rerunning gives the same files.

upscale_nearest2x.onnx  input "input" 1x3xHxW -> output "output" 1x3x2Hx2W, nearest neighbour:
                        every output pixel equals its source pixel, so the tests can check the
                        tensor layout exactly.
upscale_affine2x.onnx   input "image" -> first output "result" = nearest2x(x) * [0.999, 2.5, 1]
                        + [0, -0.75, 0] per channel (values leave 0..1 on purpose), second output
                        "aux" = the input unchanged (a different size, so using it would show).
segment_redness.onnx    input "input.1" 1x3x32x32 (fixed, like a salient-object model) -> first
                        output "d0" 1x1x32x32 = sigmoid(4 (red - blue)) of the normalised input,
                        second output "d1" = 1 - d0: reddish pixels are the subject.
segment_echo_red.onnx   input "input" 1x3xSxS (size left free) -> first output "output" 1x1xSxS =
                        the normalised red channel unchanged, second output "side" = 1 - output:
                        shows exactly how a picture was normalised before the model saw it.
"""
import os

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

OPSET = [helper.make_opsetid("", 13)]
OUT_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "ai"))


def const(name, array):
    return numpy_helper.from_array(np.asarray(array, dtype=np.float32), name)


def resize2x(src, dst):
    return helper.make_node("Resize", [src, "roi", "scales"], [dst], mode="nearest",
                            coordinate_transformation_mode="asymmetric", nearest_mode="floor")


def resize_initialisers():
    return [const("roi", []), const("scales", [1, 1, 2, 2])]


def image_value(name, height, width, channels=3):
    return helper.make_tensor_value_info(name, TensorProto.FLOAT, [1, channels, height, width])


def save(graph, file_name):
    model = helper.make_model(graph, opset_imports=OPSET, producer_name="maquetra-tests")
    model.ir_version = 8
    onnx.checker.check_model(model)
    path = os.path.join(OUT_DIR, file_name)
    onnx.save(model, path)
    print(f"{path}: {os.path.getsize(path)} bytes")


def nearest2x():
    graph = helper.make_graph([resize2x("input", "output")], "nearest2x",
                              [image_value("input", "H", "W")], [image_value("output", "H2", "W2")],
                              resize_initialisers())
    save(graph, "upscale_nearest2x.onnx")


def affine2x():
    nodes = [
        resize2x("image", "big"),
        helper.make_node("Mul", ["big", "gain"], ["scaled"]),
        helper.make_node("Add", ["scaled", "offset"], ["result"]),
        helper.make_node("Identity", ["image"], ["aux"]),
    ]
    inits = resize_initialisers() + [
        const("gain", np.array([0.999, 2.5, 1.0]).reshape(1, 3, 1, 1)),
        const("offset", np.array([0.0, -0.75, 0.0]).reshape(1, 3, 1, 1)),
    ]
    graph = helper.make_graph(nodes, "affine2x", [image_value("image", "H", "W")],
                              [image_value("result", "H2", "W2"), image_value("aux", "H", "W")], inits)
    save(graph, "upscale_affine2x.onnx")


def segment_redness():
    nodes = [
        helper.make_node("Conv", ["input.1", "weights"], ["redness"], kernel_shape=[1, 1]),
        helper.make_node("Sigmoid", ["redness"], ["d0"]),
        helper.make_node("Sub", ["one", "d0"], ["d1"]),
    ]
    inits = [const("weights", np.array([4.0, 0.0, -4.0]).reshape(1, 3, 1, 1)), const("one", [1.0])]
    graph = helper.make_graph(nodes, "segment_redness", [image_value("input.1", 32, 32)],
                              [image_value("d0", 32, 32, 1), image_value("d1", 32, 32, 1)], inits)
    save(graph, "segment_redness.onnx")


def segment_echo_red():
    nodes = [
        helper.make_node("Conv", ["input", "weights"], ["output"], kernel_shape=[1, 1]),
        helper.make_node("Sub", ["one", "output"], ["side"]),
    ]
    inits = [const("weights", np.array([1.0, 0.0, 0.0]).reshape(1, 3, 1, 1)), const("one", [1.0])]
    graph = helper.make_graph(nodes, "segment_echo_red", [image_value("input", "S", "S")],
                              [image_value("output", "S", "S", 1), image_value("side", "S", "S", 1)], inits)
    save(graph, "segment_echo_red.onnx")


if __name__ == "__main__":
    os.makedirs(OUT_DIR, exist_ok=True)
    nearest2x()
    affine2x()
    segment_redness()
    segment_echo_red()
