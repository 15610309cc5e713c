# Builds the exported city (still boxes, 30 traffic cars on their loops, the bus as a
# raycast vehicle fed the game's recorded controls), steps it one physics step a frame
# and prints the cost of a frame after the warm-up. Arguments after "--":
#   world=PATH   the JSON bench_level wrote
#   warmup=N     frames before the clock starts (default 100)
#   mode=M       full (default); norays: the cars move but cast nothing; still: the cars
#                stand (what is left is the engine's own step and the bus)
extends Spatial

var world_path := ""
var warmup := 100
var mode := "full"
var cars := []  # {body, route, cumulative, total, distance, speed, half, ray_len, side}
var bus: VehicleBody = null
var wheels := []
var controls := []
var frame := 0
var t0 := 0
var cpu0 := 0.0
var ray_hits := 0


func _ready() -> void:
	for a in OS.get_cmdline_args():
		if a.begins_with("world="):
			world_path = a.substr(6)
		elif a.begins_with("warmup="):
			warmup = int(a.substr(7))
		elif a.begins_with("mode="):
			mode = a.substr(5)
	var f := File.new()
	if world_path == "" or f.open(world_path, File.READ) != OK:
		printerr("city-bench: no world file (world=PATH)")
		get_tree().quit(2)
		return
	var parsed := JSON.parse(f.get_as_text())
	f.close()
	if parsed.error != OK:
		printerr("city-bench: the world file is not JSON")
		get_tree().quit(2)
		return
	var doc: Dictionary = parsed.result
	Engine.iterations_per_second = int(round(1.0 / doc["dt"]))
	var g: Array = doc["gravity"]
	PhysicsServer.area_set_param(get_world().space, PhysicsServer.AREA_PARAM_GRAVITY_VECTOR,
		Vector3(g[0], g[1], g[2]).normalized())
	PhysicsServer.area_set_param(get_world().space, PhysicsServer.AREA_PARAM_GRAVITY,
		Vector3(g[0], g[1], g[2]).length())
	build(doc)
	print("city-bench: %d objects, %d cars, %d control frames" %
		[doc["objects"].size(), cars.size(), controls.size()])


func xform_of(box: Dictionary) -> Transform:
	var b: Array = box["basis"]
	var c: Array = box["centre"]
	# Bullet's basis is row-major; Godot's Basis takes columns.
	var basis := Basis(Vector3(b[0], b[3], b[6]), Vector3(b[1], b[4], b[7]),
		Vector3(b[2], b[5], b[8]))
	return Transform(basis, Vector3(c[0], c[1], c[2]))


func add_boxes(body: CollisionObject, o: Dictionary) -> void:
	var inv := body.global_transform.affine_inverse()
	for box in o["boxes"]:
		var h: Array = box["half"]
		var shape := BoxShape.new()
		shape.extents = Vector3(h[0], h[1], h[2])
		var cs := CollisionShape.new()
		cs.shape = shape
		body.add_child(cs)
		cs.transform = inv * xform_of(box)


func body_xform(o: Dictionary) -> Transform:
	var p: Array = o["position"]
	return Transform(xform_of(o["boxes"][0]).basis, Vector3(p[0], p[1], p[2]))


func build(doc: Dictionary) -> void:
	var car_bodies := []
	for o in doc["objects"]:
		if o["boxes"].empty():
			continue
		var body: CollisionObject = null
		if o["kind"] == "static" and o["trigger"]:
			body = Area.new()
		elif o["kind"] == "static":
			body = StaticBody.new()
		elif o["kind"] == "kinematic" and not o["trigger"]:
			body = KinematicBody.new()
			car_bodies.append(body)
		elif o["kind"] == "bus":
			bus = VehicleBody.new()
			bus.mass = o["mass"]
			body = bus
		else:
			continue  # the triggers riding on the cars: the game skips their pairs too
		add_child(body)
		body.global_transform = body_xform(o)
		add_boxes(body, o)
	# Each car drives the body nearest to where it stands.
	for c in doc["cars"]:
		var p: Array = c["position"]
		var at := Vector3(p[0], p[1], p[2])
		var best: KinematicBody = null
		for b in car_bodies:
			if best == null or b.global_transform.origin.distance_to(at) < best.global_transform.origin.distance_to(at):
				best = b
		if best == null:
			continue
		car_bodies.erase(best)
		var route := []
		for q in c["points"]:
			route.append(Vector3(q[0], q[1], q[2]))
		route.append(route[0])  # the loop closes
		var cumulative := [0.0]
		for i in range(1, route.size()):
			cumulative.append(cumulative[i - 1] + route[i - 1].distance_to(route[i]))
		cars.append({"body": best, "route": route, "cumulative": cumulative,
			"total": cumulative[-1], "distance": float(c["distance"]), "speed": float(c["speed"]),
			"lift": best.global_transform.origin.y - at.y, "ray_len": float(c["ray_length"]),
			"side": float(c["ray_side_offset"]), "ray_origin": Vector3(c["ray_origin"][0],
			c["ray_origin"][1], c["ray_origin"][2])})
	if bus != null:
		for w in doc["bus_wheels"]:
			var wheel := VehicleWheel.new()
			var cp: Array = w["connection"]
			wheel.translation = Vector3(cp[0], cp[1], cp[2])
			wheel.wheel_radius = w["radius"]
			wheel.wheel_rest_length = w["rest_length"]
			wheel.suspension_stiffness = w["stiffness"]
			wheel.damping_compression = w["compression"]
			wheel.damping_relaxation = w["relaxation"]
			wheel.suspension_travel = w["travel_cm"] / 100.0
			wheel.wheel_friction_slip = w["friction_slip"]
			wheel.suspension_max_force = w["max_force"]
			wheel.use_as_steering = w["front"]
			wheel.use_as_traction = true
			bus.add_child(wheel)
			wheels.append(wheel)
		controls = doc.get("bus_controls", [])


func process_cpu_ms() -> float:
	# utime + stime of this process, from /proc (clock ticks of 10 ms).
	var f := File.new()
	if f.open("/proc/self/stat", File.READ) != OK:
		return 0.0
	var s := f.get_as_text()
	f.close()
	var fields := s.substr(s.find_last(")") + 2).split(" ")
	return (float(fields[11]) + float(fields[12])) * 10.0


func move_car(c: Dictionary, dt: float, space: PhysicsDirectSpaceState) -> void:
	c["distance"] = fmod(c["distance"] + c["speed"] * dt, c["total"])
	var d: float = c["distance"]
	var route: Array = c["route"]
	var cum: Array = c["cumulative"]
	var i := 1
	while i < route.size() - 1 and cum[i] < d:
		i += 1
	var a: Vector3 = route[i - 1]
	var b: Vector3 = route[i]
	var leg: float = cum[i] - cum[i - 1]
	var pos := a.linear_interpolate(b, (d - cum[i - 1]) / leg if leg > 0 else 0.0)
	var forward := (b - a).normalized()
	var body: KinematicBody = c["body"]
	var t := Transform.IDENTITY.looking_at(-forward, Vector3.UP)  # +Z faces the way it goes
	t.origin = pos + Vector3(0, c["lift"], 0)
	body.global_transform = t
	if mode == "norays":
		return
	# Three look-ahead rays a step, from the middle and both sides of the car's ray
	# origin, as the traffic casts them; they pass through Areas, as the game's do.
	var right := t.basis.x
	var o: Vector3 = c["ray_origin"]
	var start := pos + right * o.x + Vector3.UP * o.y + forward * o.z
	var exclude := [body]
	for off in [0.0, -c["side"], c["side"]]:
		var from: Vector3 = start + right * off
		var hit := space.intersect_ray(from, from + forward * c["ray_len"], exclude)
		if not hit.empty():
			ray_hits += 1


func _physics_process(delta: float) -> void:
	var space := get_world().direct_space_state
	if mode != "still":
		for c in cars:
			move_car(c, delta, space)
	if bus != null and not controls.empty():
		var k: Dictionary = controls[int(max(frame - warmup, 0)) % controls.size()]
		for i in range(wheels.size()):
			wheels[i].engine_force = k["engine"][i]
			wheels[i].brake = k["brake"][i]
			wheels[i].steering = k["steer"][i]
	frame += 1
	if frame == warmup:
		t0 = OS.get_ticks_usec()
		cpu0 = process_cpu_ms()
	elif frame == warmup + controls.size():
		var n := float(controls.size())
		var wall := (OS.get_ticks_usec() - t0) / 1000.0 / n
		var cpu := (process_cpu_ms() - cpu0) / n
		var bp: Vector3 = bus.global_transform.origin if bus != null else Vector3()
		print("godot_ms_per_frame=%.4f godot_cpu_ms_per_frame=%.4f mode=%s frames=%d cars=%d ray_hits=%d bus_at=%s" %
			[wall, cpu, mode, n, cars.size(), ray_hits, bp])
		get_tree().quit(0)
